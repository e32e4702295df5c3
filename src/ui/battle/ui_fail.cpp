/*
 * Runs the revive offer. OnShow wires the three buttons, keeps the give-up button hidden for a
 * while and starts the countdown. Each choice hides the screen first, then either revives the town
 * through battle().relife or moves on to the settlement screen. The timers use unscaled time, so
 * they don't depend on the battle's speed.
 */
#include "ui/battle/ui_fail.h"

#include "battle/game_controller.h"
#include "boot/ui_manager.h"
#include "core/delay_function.h"
#include "data/center/prefs_operator.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/think_send.h"
#include "ui/widgets/m_button.h"
#include "ui/widgets/new_pay_btn.h"

namespace game {
namespace {

constexpr float kSecondsBeforeGivingUp = 3;
constexpr int kCountdownTicks = 10;

}  // namespace

void UIFail::fields(Fields& f) {
    UIBase::fields(f);
    f("videoBtn", videoBtn);
    f("coinBtn", coinBtn);
    f("toSettBtn", toSettBtn);
    f("TextTime", TextTime);
    f("adImg", adImg);
}

bool UIFail::OnShow(const ShowArg&) {
    const bool revivedBefore = PrefsOperator::GetInt(kRevivedKey) != 0;
    videoBtn->sendAct = {this, &UIFail::reviveByVideo};
    // Which of the two payment strings applies depends on kRevivedKey, which reviveByVideo sets.
    videoBtn->payStr = revivedBefore ? "ad=1_1" : "ad=1_0";
    videoBtn->show();
    // The ad image is hidden as long as no revive by video has been stored.
    if (!revivedBefore) adImg->gameObject().setActive(false);
    coinBtn->sendAct = {this, &UIFail::reviveByDiamonds};
    coinBtn->failAct = [] {};

    toSettBtn->gameObject().setActive(false);
    toSettBtn->onClick.set(this, &UIFail::giveUp);
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime({this, [this] { toSettBtn->gameObject().setActive(true); }},
                                                            gameObject(), kSecondsBeforeGivingUp);

    // Draws the starting number, since coutDown lowers it before drawing.
    show();
    DelayFunction::Static_RunFunctionLoopCallBackIndex({this, [this](int) { coutDown(); }}, gameObject(),
                                                       kCountdownTicks,
                                                       /*period=*/1, /*startDelay=*/0, nullptr, /*unscaled=*/true);
    return true;
}

void UIFail::show() {
    TextTime->setText(std::to_string(timeCountdown));
}

void UIFail::coutDown() {
    // The label stops at 0, and further ticks change nothing on screen.
    if (--timeCountdown >= 0) show();
}

void UIFail::reviveByVideo() {
    HideSelf();
    // False stands for the video's revive, true for the one paid with diamonds.
    battle().relife(false);
    PrefsOperator::SetInt(kRevivedKey, 1);
    // Saved at once, so that the next offer finds the flag even after a restart.
    PrefsOperator::Save();
    ThinkSend::Level_Revive("AD");
}

void UIFail::reviveByDiamonds() {
    HideSelf();
    battle().relife(true);
    ThinkSend::Level_Revive("Diamond");
}

void UIFail::giveUp() {
    HideSelf();
    // The battle's progress is updated before the settlement screen opens.
    battle().updateMaxSmallLv();
    UIManager::Instance().ShowUI("UI/UiSettlement/UISettlement.prefab", false);
}

}  // namespace game
