/*
 * Sends the events about boxes, heroes, the pass, the growth fund, tasks and offline earnings.
 * Many functions only name their arguments and pass them to send; others add values from the
 * config tables or the player's data. Pass events that include the player's level go through
 * sendPassEvent, so that they share the same surrounding properties. Nothing here changes the
 * player's data, so an event shows whatever state the caller has left at that moment.
 */
#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "config/ids.h"
#include "config/reward_tables.h"
#include "data/db.h"
#include "services/think_send.h"
#include "services/think_values.h"

namespace game::ThinkSend {

using namespace think;

namespace {

// The issue is looked up in the config row of the current pass, so it is a separate value from the
// pass id that goes out as ActivityTime.
int passIssue() {
    return GetConfig<PassConfigTable>()->GetRowData(DB::Pass().getPassId())->UsePassConfig;
}

// The event's own properties stand between the player's level in the pass and the season.
void sendPassEvent(std::string_view event, Properties properties, std::string_view description) {
    // The list is the function's own copy, so inserting at its front doesn't touch the caller's. A
    // LockListIndex of 4 goes out as GradeNum 5. For Master_Pass_BuyLevel the order becomes
    // GradeNum, UnlockLevel, CostNum, ActivityIssue, ActivityTime.
    properties.emplace(properties.begin(), "GradeNum", DB::Pass().LockListIndex() + 1);
    properties.emplace_back("ActivityIssue", passIssue());
    properties.emplace_back("ActivityTime", DB::Pass().getPassId());
    send(event, std::move(properties), description);
}

int levelOf(int heroId) {
    return DB::Hero().GetHeroLevel(heroId);
}

}  // namespace

void Home_Button_Click(std::string_view clickType) {
    send("Home_Button_Click", {{"Type", clickType}}, "点击首页按钮时");
}

void Level_Set() {
    send("Level_Set", {{"PlayerLv", DB::User().PlayerLv()}}, "玩家等级升级");
}

void LevelBox_Reward(int BoxID) {
    // The items come from the box's config row, whereas Box_Open is told by its caller what was in
    // the box.
    const Row<MainBoxConfig> box = GetConfig<MainBoxConfigTable>()->GetRowData(BoxID);
    send("LevelBox_Reward", {{"BoxID", BoxID}, {"TaskItem", itemList(box->Items.data())}}, "关卡宝箱领取");
}

void Box_Open(int Box_Id, std::string_view getType, const ReduceList& list) {
    send("Box_Open", {{"Box_Id", Box_Id}, {"getType", getType}, {"TaskItem", itemList(list)}}, "宝箱开启");
}

void Hero_LevelUp(int heroId) {
    const int level = levelOf(heroId);
    // The cost of a level is read from the row of the level before it: a hero now at level 5
    // reports the costs in row 4. The level must therefore have been raised before this is called,
    // or the event would show the previous step.
    const Row<HeroLevelConfig> row = ConfigManager::Instance().HeroLevelRef->Item(heroId, level - 1);
    send("Hero_LevelUp", {{"Hero_ID", heroId}, {"Hero_Lv", level}, {"CostItem", itemList(row->Costs.data())}},
         "英雄升级");
}

// Both levels are looked up at the time of the call; the caller gives only the ids of the hero
// coming in and the one going out.
void Hero_Choose(int heroId, int removeHeroId) {
    send("Hero_Choose",
         {{"Hero_ID", heroId},
          {"Hero_Lv", levelOf(heroId)},
          {"DownHero_ID", removeHeroId},
          {"DownHero_Lv", levelOf(removeHeroId)}},
         "英雄交换");
}

void Hero_Unlock(int heroId) {
    send("Hero_Unlock", {{"Hero_ID", heroId}}, "拥有新英雄");
}

void LevelUp(int heroId, int lv, std::string_view recalPay) {
    // The object is built here instead of through send because the loop below has to ask which
    // names it already holds.
    Json properties = Json::object({{"heroType", fmt::format("hero{}", heroId)}, {"CardLeveL", lv}});
    for (const reduceArg& cost : CommonTools::splitReduce(recalPay, true)) {
        // Gold goes under CoinCost, and any other material under CardCost.
        const char* name = cost.id == MaterialId::Gold ? "CoinCost" : "CardCost";
        // Only the first cost under each name is kept. Costs of 100 gold, 5 of one card and 2 of
        // another give CoinCost 100 and CardCost 5. The sign is dropped, so a cost written as -100
        // is also sent as 100.
        if (!properties.contains(name)) properties.set(name, cost.count.abs().toInt());
    }
    ThinkEvent::sendEvent("LevelUp", std::move(properties), "英雄升级时");
}

void Master_Pass_Open() {
    // This event carries no GradeNum, so it doesn't go through sendPassEvent.
    send("Master_Pass_Open", {{"ActivityTime", DB::Pass().getPassId()}, {"ActivityIssue", passIssue()}},
         "通行证活动开启");
}

void Master_Pass_Reward(int ClaimNum, std::string_view ActivityType) {
    sendPassEvent("Master_Pass_Reward", {{"ClaimNum", ClaimNum}, {"ActivityType", ActivityType}}, "通行证活动领取奖励");
}

void Master_Pass_Click(std::string_view Type) {
    sendPassEvent("Master_Pass_Click", {{"Type", Type}}, "通行证点击购买");
}

void Master_Pass_Buy() {
    sendPassEvent("Master_Pass_Buy", {}, "通行证跳转购买");
}

void Master_Pass_BuyLevel(int UnlockLevel, int CostNum) {
    sendPassEvent("Master_Pass_BuyLevel", {{"UnlockLevel", UnlockLevel}, {"CostNum", CostNum}}, "通行证购买等级");
}

void getAwardFunc_Get(std::string_view key, int hIndex, int vIndex) {
    // Awards with any other key send nothing.
    if (key != "Fund") return;
    constexpr std::array kTracks{"Free", "Small Fund", "Fund"};
    Properties properties;
    // The index picks the track's name, so 1 gives "Small Fund". Outside 0 to 2 the Type is left
    // out and the event is still sent. ssize is signed, which keeps the comparison with an int
    // free of sign conversion.
    if (hIndex >= 0 && hIndex < std::ssize(kTracks)) properties.emplace_back("Type", kTracks[hIndex]);
    properties.emplace_back("get_level", vIndex);
    send("Growth_Fund_Get", std::move(properties), "领取成长基金奖励");
}

void Task_Open(int PageType, int TaskNum, int FinishTaskNum) {
    send("Task_Open", {{"PageType", PageType}, {"TaskNum", TaskNum}, {"FinishTaskNum", FinishTaskNum}}, "打开任务界面");
}

void Task_Completion(int PageType, int taskId) {
    send("Task_Completion", {{"PageType", PageType}, {"TaskId", taskId}}, "完成任务");
}

// GetItem arrives as finished text and is sent unchanged, so its format is up to the caller; the
// box events build theirs with itemList.
void OfflineEarnings_Get(int gettime, int HangUp_Cycle_Time, std::string_view GetItem) {
    send("OfflineEarnings_Get", {{"get_time", gettime}, {"HangUp_Cycle_Time", HangUp_Cycle_Time}, {"GetItem", GetItem}},
         "挂机收益发放");
}

void OfflineQuickEarnings_Open() {
    send("OfflineQuickEarnings_Open", {}, "快速收益界面");
}

void OfflineQuickEarnings_Get(std::string_view GetType, int CostNum, int Free_Remaining_Time,
                              int Diamond_Remaining_Time, std::string_view GetItem) {
    send("OfflineQuickEarnings_Get",
         {{"Get_Type", GetType},
          {"Cost_Num", CostNum},
          {"Free_Remaining_Time", Free_Remaining_Time},
          {"Diamond_Remaining_Time", Diamond_Remaining_Time},
          {"GetItem", GetItem}},
         "快速收益发放");
}

}  // namespace game::ThinkSend
