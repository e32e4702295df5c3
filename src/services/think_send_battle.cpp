/*
 * Gathers the figures of a battle and sends them as analytics events. They come from two places:
 * the player's stored progress in `DB`, and the `LevelCounters` of the battle in the world, which
 * the ending and the revival need. `addBoard` gives these two the same board properties. The start
 * and the revival are reported to attribution as well.
 */
#include "core/static_data.h"
#include "data/db.h"
#include "engine/platform/analytics.h"
#include "services/attribution_send.h"
#include "services/level_counters.h"
#include "services/think_send.h"
#include "services/think_values.h"

namespace game::ThinkSend {

using namespace think;

namespace {

// Adds up the levels of the heroes in the line-up: levels 3, 5 and 2 give 10, and an empty line-up
// gives 0.
int lineupTotal() {
    int total = 0;
    for (const int hero : DB::Hero().FightHero) total += DB::Hero().GetHeroLevel(hero);
    return total;
}

std::string lineupList() {
    return DB::Thinking().returnFightHeroStr();
}

LevelCounters& runningBattle() {
    // The result is dereferenced as it comes, so a battle has to be in the world when this is
    // called.
    return *world().findComponent<LevelCounters>();
}

void addBoard(Properties& properties, const LevelCounters& battle) {
    properties.insert(properties.end(), {{"MergeHero_SumLevel", battle.MergeHero_SumLevel},
                                         {"MergeHero_Level", battle.MergeHero_Level},
                                         {"SkillNum", battle.skillNum},
                                         {"MaxHeroNum", battle.MaxHeroNum},
                                         {"AddingRows", battle.AddingRows}});
}

}  // namespace

void Level_Start() {
    for (const char* ending : {"Level_Win", "Level_Fail", "Level_Quit"}) analytics().timeEvent(ending);
    UserDB& user = DB::User();
    // "New" means the furthest level, with no wave record in it yet. If the furthest is 5, playing
    // 5 with a record of 0 is "New"; playing 5 with a record of 4, or going back to 3, is
    // "Continue".
    const bool isNew = user.MaxLv() == user.UseLv() && user.MaxSmallLv() == 0;
    send("Level_Start",
         {{"LevelType", isNew ? "New" : "Continue"},
          {"Hero_TotalLevel", lineupTotal()},
          {"Hero_CurLevel", lineupList()}},
         "进入关卡时");
    AttributionSend::Instance().sendAttributionEvent("Level_Start", "1");
    AttributionSend::Instance().sendStartLv();
}

void Level_End(std::string_view endStr) {
    LevelCounters& battle = runningBattle();
    // Has to run before `addBoard`, which reads the grades, the highest grade and the added rows
    // that this call fills in.
    battle.getPoint();
    UserDB& user = DB::User();
    const StaticData& hub = StaticData::Instance();

    // The records are read as they stand in `DB`, so a new best has to be stored before this
    // function is called.
    Properties properties{{"Chapter_Time", user.UseSmallLv()},
                          {"MaxTime", user.MaxSmallLv()},
                          {"BoxOpen", battle.openBoxNums},
                          {"PotionNum", hub.tempCountPowerAdd}};
    // Only a lost battle in the Round mode names its wave. For other endings and modes the
    // property is left out, not sent as 0.
    if (endStr == "Level_Finish" && hub.currenPlayMethod == GamePlayMethod::Round) {
        properties.emplace_back("Wave_id", battle.currentWaveOder);
    }
    properties.insert(properties.end(), {{"Hero_TotalLevel", lineupTotal()}, {"Hero_CurLevel", lineupList()}});
    addBoard(properties, battle);
    properties.insert(properties.end(), {{"ComboNum", 0}, {"MergeNum", battle.MergeNum}, {"MonsterType", 0}});
    // The caller's string is the event's name itself. The properties are moved away here and can't
    // be used below.
    send(endStr, std::move(properties), "退出关卡");

    // Kept on the user as well, so the latest records can be seen without looking for the last
    // battle's event.
    setUserProperty("MaxLevel", user.MaxLv());
    setUserProperty("MaxWave", user.MaxSmallLv());
    setUserProperty("Maxplayerlv", user.PlayerLv());
}

void Level_Revive(std::string_view relifeType) {
    Properties properties{{"Type", relifeType},
                          {"ChapterWave", DB::User().UseSmallLv()},
                          {"MaxWave", DB::User().MaxSmallLv()},
                          {"Hero_TotalLevel", lineupTotal()},
                          {"Hero_Level", lineupList()}};
    addBoard(properties, runningBattle());
    send("Level_Revive", std::move(properties), "关卡复活");
    AttributionSend::Instance().sendAttributionEvent("Level_Revive", "1");
    AttributionSend::Instance().sendReLife();
}

void Level_Unlock() {
    // Has no properties of its own to add.
    send("Level_Unlock", {}, "关卡解锁");
}

void Choose_Skill(int skillValueId) {
    send("Choose_Skill", {{"Level_ID", DB::User().UseLv()}, {"Skill_ID", skillValueId}}, "选择技能");
}

void Refresh_Skill(std::string_view types) {
    send("Refresh_Skill", {{"Type", types}}, "刷新技能");
}

void Game_Pause() {
    send("Game_Pause", {{"ChapterWave", DB::User().UseSmallLv()}}, "游戏暂停");
}

void Game_Pause_Close(std::string_view closeType) {
    // Shares its description with `Game_Pause`; in the debug log the event's name and its "Type"
    // tell the two apart.
    send("Game_Pause_Close", {{"Type", closeType}, {"ChapterWave", DB::User().UseSmallLv()}}, "游戏暂停");
}

}  // namespace game::ThinkSend
