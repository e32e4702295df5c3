/*
 * Closes a battle's accounts once and shows the result. The first OnShow does all the work: it
 * records the battle, shows win or loss, grants the rewards and fills in how far the player got.
 * After that only the button matters, which leads through confirm back to the battle controller.
 */
#include "ui/battle/ui_settlement.h"

#include "battle/battle_rules.h"
#include "battle/game_controller.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "services/think_send.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/m_button.h"

namespace game {

void UISettlement::fields(Fields& f) {
    UIBase::fields(f);
    f("win", win);
    f("lose", lose);
    f("toMainBtn", toMainBtn);
    f("chatText", chatText);
    f("chatText1", chatText1);
    f("timeCaption", timeCaption);
    f("timeText", timeText);
    f("awardObj", awardObj);
    f("awardLayout", awardLayout);
}

bool UISettlement::OnShow(const ShowArg& obj) {
    // A second opening grants nothing again. It shows the finished screen until the player has
    // confirmed, and is refused from then on.
    if (std::exchange(settled_, true)) return !confirmed_;

    // Analytics reads the battle's length from here.
    DB::User().setUseSmallLv(battle().gameTimeBeginTime);
    DB::User().setHasCrossGame(true);
    if (const bool* won = obj.as<bool>()) showOutcome(*won);
    grantRewards();
    showHowFar();
    toMainBtn->onClick.set(this, &UISettlement::confirm);
    return true;
}

void UISettlement::showOutcome(bool won) {
    ThinkSend::Level_End(won ? "Level_Win" : "Level_Finish");
    if (won) DB::Task().addTaskSign(taskType::gameWin, 1);
    win->setActive(won);
    lose->setActive(!won);
    // Counts chapters from 1: with a lowest id of 101, level 105 is chapter 5.
    const int chapter = DB::User().CurrLv() - DB::User().LevelMinId() + 1;
    for (const Handle<Label>& title : {chatText1, chatText}) bindKey(title, "关卡", {{"lv", chapter}});
}

void UISettlement::grantRewards() {
    // The converted list is both granted and drawn, so the icons match what the player receives.
    const ReduceList rewards = StaticData::Instance().ChangeReduce(battle().getSettlementReward());
    CommonTools::reduce(rewards, true, "LevelOver");
    for (const reduceArg& reward : rewards) addAwardIcon(awardObj, awardLayout, reward);
}

void UISettlement::showHowFar() {
    const int seconds = battle().gameTimeBeginTime;
    bindKey(timeCaption, isEndless() ? "settlement_time" : "settlement_round");
    // Seconds aren't padded: 125 seconds read 2'5''.
    timeText->setText(isEndless() ? fmt::format("{0}'{1}''", seconds / 60, seconds % 60)
                                  : std::to_string(battle().currentWaveOder));
}

void UISettlement::confirm() {
    // Set before hiding, so that any later request to open the screen is turned down.
    confirmed_ = true;
    HideSelf();
    battle().needShowSkill();
}

}  // namespace game
