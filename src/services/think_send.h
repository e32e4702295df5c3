// The catalogue of analytics events: one function for each moment that the game reports.
// A function throws, before it sends anything, when a table row that it needs is missing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/reduce_arg.h"

namespace game::ThinkSend {

void UpdateSuperProperties();

// -- The session (think_send_session.cpp). Durations are in milliseconds.

void Start_Login();
void ThinkUserSetOnce();
void LoginDaily_Firstday();
void Start_Begin_Game();
void Sdk_login();
void Game_Loading_Step(std::string_view stepName, std::int64_t totalDuration, std::int64_t stepDuration);
void Game_Loading_Finish(std::int64_t totalDuration);
void Check_Patch(bool isSucc, std::string_view resultInfo, std::string_view currentVersion,
                 std::string_view Remote_Version, int Download_Size);
// `flg` is whether the app has the focus.
void Leave_Game(bool flg);
void Guide_Tap(int guideStep, std::string_view guideType);

// -- Battle (think_send_battle.cpp)

void Level_Start();
// "Level_Win", "Level_Finish" (lost) or "Level_Quit".
void Level_End(std::string_view endStr);
void Level_Revive(std::string_view relifeType);
void Level_Unlock();
void Choose_Skill(int skillValueId);
void Refresh_Skill(std::string_view types);
void Game_Pause();
void Game_Pause_Close(std::string_view closeType);

// -- Holdings, advertisements and purchases (think_send_economy.cpp)

// Reports each entry of a list that was applied; `type` is the reason for it.
void checkReduce(const ReduceList& newRe, std::string_view type);
void Item_Get(std::string_view itemType, int itemId, std::string_view type, engine::Decimal count);
void Item_Remove(std::string_view itemType, int itemId, std::string_view type, engine::Decimal count);
// In these six `itemType` is the reason. Gaining gold also plays the sound of coins.
void Coins_Get(std::string_view itemType, engine::Decimal count);
void Coins_Use(std::string_view itemType, engine::Decimal count);
void Energy_Get(std::string_view itemType, engine::Decimal count);
void Energy_Use(std::string_view itemType, engine::Decimal count);
void Diamond_Get(std::string_view itemType, engine::Decimal count);
void Diamond_Use(std::string_view itemType, engine::Decimal count);

// The event `sendStr` about an `adKind` ("video", "interstitial" or "banner") at the placement `AdsType`.
void videoSend(std::string_view adKind, std::string_view sendStr, std::string_view AdsType,
               std::string_view chineseStr = {});
void Ads_Interstitial(std::string_view itemType);
void Ads_Banner();

// A commodity is named by its store product id; `Dill_ID` is the order id.
void Shoping_Commodity_Click(std::string_view Commodity_ID);
void Shoping_Commodity_Buy(std::string_view Commodity_ID);
void Shoping_Commodity_Paid(std::string_view Commodity_ID, std::string_view Dill_ID);
void Shoping_Commodity_Reward(std::string_view Commodity_ID, const ReduceList& award);

// -- The home screens (think_send_home.cpp)

void Home_Button_Click(std::string_view clickType);
void Level_Set();
void LevelBox_Reward(int BoxID);
void Box_Open(int Box_Id, std::string_view getType, const ReduceList& list);

void Hero_LevelUp(int heroId);
void Hero_Choose(int heroId, int removeHeroId);
void Hero_Unlock(int heroId);
void LevelUp(int heroId, int lv, std::string_view recalPay);

void Master_Pass_Open();
void Master_Pass_Reward(int ClaimNum, std::string_view ActivityType);
void Master_Pass_Click(std::string_view Type);
void Master_Pass_Buy();
void Master_Pass_BuyLevel(int UnlockLevel, int CostNum);
// Only the key "Fund" has an event. `hIndex` is the track and `vIndex` the level.
void getAwardFunc_Get(std::string_view key, int hIndex, int vIndex);

void Task_Open(int PageType, int TaskNum, int FinishTaskNum);
void Task_Completion(int PageType, int taskId);

void OfflineEarnings_Get(int gettime, int HangUp_Cycle_Time, std::string_view GetItem);
void OfflineQuickEarnings_Open();
void OfflineQuickEarnings_Get(std::string_view GetType, int CostNum, int Free_Remaining_Time,
                              int Diamond_Remaining_Time, std::string_view GetItem);

}  // namespace game::ThinkSend
