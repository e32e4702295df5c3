/*
 * Shows received rewards in two pop-ups that follow each other. Hiding UIAward asks for
 * UIPlayerLvAward, whose OnShow refuses when no level reward is due. Each opening pays one level
 * and raises the saved count, and closing asks again, so several levels gained at once are paid
 * one by one.
 */
#include "ui/meta/home/ui_award.h"

#include "boot/ui_manager.h"
#include "config/config_manager.h"
#include "config/reward_tables.h"
#include "core/records/ui_award_arg.h"
#include "core/static_data.h"
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "services/think_send.h"
#include "ui/widgets/award_obj.h"
#include "ui/widgets/pooled_children.h"

namespace game {
namespace {

void askForLevelReward() {
    UIManager::Instance().ShowUI("UI/UIPlayerLvAward/UIPlayerLvAward.prefab");
}

}  // namespace

void UIAward::fields(Fields& f) {
    UIBase::fields(f);
    f("awardObj", awardObj);
    f("awardLayout", awardLayout);
}

bool UIAward::OnShow(const ShowArg& obj) {
    freePooledChildren(awardLayout);
    const auto* arg = obj.as<UIAwardArg>();
    // Without a UIAwardArg the pop-up still opens, with no icons.
    if (!arg) return true;

    const ReduceList rewards = StaticData::Instance().ChangeReduce(arg->reduce);
    if (arg->isAdd) CommonTools::reduce(rewards, true, arg->thinkingEvent);
    const int experience = DB::Mat().getMat("playerLvExp")->id;
    for (const reduceArg& reward : rewards) {
        // Experience is granted with the rest but gets no icon.
        if (reward.id != experience) addAwardIcon(awardObj, awardLayout, reward);
    }
    return true;
}

void UIAward::OnHide() {
    UIBase::OnHide();
    askForLevelReward();
}

void UIPlayerLvAward::fields(Fields& f) {
    UIBase::fields(f);
    f("awardLvText", awardLvText);
    f("awardLayout", awardLayout);
    f("awardObj", awardObj);
}

bool UIPlayerLvAward::OnShow(const ShowArg&) {
    freePooledChildren(awardLayout);
    const int levelLeft = DB::User().GetPlayerLvAward();
    // With 3 rewards taken at level 5, this opens for level 4 and pays row 3, then for level 5
    // with row 4, and then refuses because 5 is not below 5.
    if (levelLeft >= DB::User().PlayerLv()) return false;

    awardLvText->setText(std::to_string(levelLeft + 1));
    const Row<PlayerExpConfig> level = GetConfig<PlayerExpConfigTable>()->GetRowData(levelLeft);
    // Refuses before anything is granted, so the count stays as it was.
    if (!level) return false;
    show(level->AwardKey);
    ThinkSend::Level_Set();
    return true;
}

void UIPlayerLvAward::show(const ReduceList& awardList) {
    const ReduceList rewards = StaticData::Instance().ChangeReduce(awardList);
    CommonTools::reduce(rewards, true, "playerLevel");
    for (const reduceArg& reward : rewards) addAwardIcon(awardObj, awardLayout, reward);
    // Raising the count is what moves on to the next level; without it, each reopening would pay
    // the same reward again.
    DB::User().setGetPlayerLvAward(DB::User().GetPlayerLvAward() + 1);
}

void UIPlayerLvAward::CloseUI() {
    HideSelf();
    askForLevelReward();
}

}  // namespace game
