#include "ui/meta/loading/ui_web.h"

#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "services/web_tools.h"

namespace game {

void UIWeb::fields(Fields& f) {
    UIBase::fields(f);
    f("connectObj", connectObj);
    f("reConnectBtn", reConnectBtn);
    f("cancelBtn", cancelBtn);
}

bool UIWeb::OnShow(const ShowArg& obj) {
    const auto* request = obj.as<Action<>>();
    nowAct = request ? *request : nullptr;
    nowAct();
    showConnectObj(false);
    if (webTools::Instance().dataRequestState() == webRequestState::succ) return false;
    startRoutine(waitTimeOut());
    return true;
}

Task<> UIWeb::waitTimeOut() {
    const webTools& web = webTools::Instance();
    while (web.dataRequestState() == webRequestState::wait) co_await endOfFrame();
    if (web.dataRequestState() == webRequestState::succ)
        HideSelf();
    else
        showConnectObj(true);
}

void UIWeb::showConnectObj(bool isShow) {
    reConnectBtn->onClick.clear();
    cancelBtn->onClick.clear();
    connectObj->setActive(isShow);
    if (!isShow) return;
    reConnectBtn->onClick.add(this, &UIWeb::retry);
    cancelBtn->onClick.add(&Engine::requestQuit);
}

void UIWeb::retry() {
    if (!OnShow(nowAct)) HideSelf();
}

}  // namespace game
