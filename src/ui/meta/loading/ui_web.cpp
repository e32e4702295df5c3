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
    lendInput(isShow);
    if (!isShow) return;
    reConnectBtn->onClick.add(this, &UIWeb::retry);
    cancelBtn->onClick.add(&Engine::requestQuit);
}

// The home behind the title holds all taps until the title has gone, and the title waits for this overlay: without
// its panel's buttons the player could neither go on nor quit. The home may come after the panel.
void UIWeb::update() {
    if (connectObj->activeSelf()) lendInput(true);
}

void UIWeb::lendInput(bool lend) {
    if (lend) {
        const Handle<EventSystem> events = EventSystem::current();
        if (!events || events->enabled()) return;
        events->setEnabled(true);
        lentInput_ = events;
    } else if (const Handle<EventSystem> events = std::exchange(lentInput_, nullptr)) {
        events->setEnabled(false);
    }
}

void UIWeb::OnHide() {
    lendInput(false);
    UIBase::OnHide();
}

void UIWeb::retry() {
    if (!OnShow(nowAct)) HideSelf();
}

}  // namespace game
