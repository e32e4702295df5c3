/*
 * Sets up two pay buttons that share one purchase handler and differ in the levels they add. The
 * handler changes the pass data, announces the change and closes the screen.
 */
#include "ui/meta/pass/ui_pass_iap.h"

#include "core/event_bus.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "services/think_send.h"
#include "ui/meta/pass/season.h"
#include "ui/widgets/new_pay_btn.h"

namespace game {

void UIPassIAP::fields(Fields& f) {
    UIBase::fields(f);
    f("pay1", pay1);
    f("pay2", pay2);
    f("activeTime", activeTime);
}

bool UIPassIAP::OnShow(const ShowArg& obj) {
    // The origin is optional; without a text nothing is reported.
    if (const auto* origin = obj.as<std::string>()) ThinkSend::Master_Pass_Click(*origin);
    return PassSeason::openScreen(*this, activeTime, {this, &UIPassIAP::show});
}

void UIPassIAP::show() {
    constexpr int kBonusLevels = 10;
    offer(*pay1, 0);
    offer(*pay2, kBonusLevels);
}

void UIPassIAP::offer(newPayBtn& button, int levels) {
    button.show();
    button.clickAct = [] { ThinkSend::Master_Pass_Buy(); };
    button.sendAct = {this, [this, levels] {
                          DB::Pass().setIsPassVip(true);
                          if (levels > 0) PassSeason::raiseLevel(levels);
                          // Sent after both changes, because UIPass redraws from DB::Pass() when
                          // it hears this.
                          GEM().OnEvent(GameEventEnum::UIPassRresh);
                          HideSelf();
                      }};
}

}  // namespace game
