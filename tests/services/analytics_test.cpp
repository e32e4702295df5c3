/*
 * Checks the analytics records that the sending functions make: event names, their properties and
 * the running totals kept for the player. The fixture puts the player's data in a known state and
 * clears the records, so that a test sees just what it caused. Records are turned into text and
 * compared as a whole, which makes the order of properties and the form of numbers, such as 5
 * against 5.0, part of what is checked. Later tests cover the properties common to events, sending
 * before the data is ready, logins by day, and purchases.
 */
#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "core/static_data.h"
#include "core/time_thread.h"
#include "data/db.h"
#include "services/level_counters.h"
#include "services/services_test.h"
#include "services/think_event.h"
#include "services/think_send.h"

namespace game {
namespace {

using namespace ThinkSend;
using CommonTools::splitReduce;
using testing::Contains;
using testing::ElementsAre;

// Supplies the board's numbers to the level events. They are set in getPoint and not at creation,
// and the test never calls it itself, so they reach the expected text only if the sending side
// does.
struct Battle : Component, LevelCounters {
    void getPoint() override {
        MergeHero_SumLevel = 5;
        MergeHero_Level = "1:2|3:1";
        MaxHeroNum = 3;
        AddingRows = 1;
    }
};

// "Type=ad count=5.0".
std::string describe(const Json& properties) {
    std::vector<std::string> pairs;
    // Members come in the order they were added, not sorted by name, so moving a property changes
    // the text.
    for (const auto& [name, value] : properties.members()) pairs.push_back(name + "=" + value.asString());
    return join(pairs, " ");
}

class AnalyticsTest : public ServicesTest {
protected:
    AnalyticsTest() {
        // These amounts come back in the expected texts: 70 coins as CoinNum=70.0, 80 gems as
        // DiamondNum=80.0 and 9 hp as Remaining_energy=9.0. Changing one here means changing those
        // too.
        DB::Mat().getMat("coin")->count = 70;
        DB::Mat().getMat("gem")->count = 80;
        DB::Mat().getMat("hp")->count = 9;
        DB::Hero().FightHero.Set({101, 102});
        // Shows up as MaxWave=6 and MaxTime=6, and the 4 below as ChapterWave=4 and
        // Chapter_Time=4.
        DB::User().setMaxSmallLv(6);
        DB::User().setUseSmallLv(4);
        DB::Pass().calPassData();
        frames(2);
        // Must come last, or records from the setup and its two frames would count as a test's
        // own.
        records.clear();
    }

    // The one event that `send` sends, with the properties that stand before the common ones.
    std::string sentBy(const std::function<void()>& send) {
        records.clear();
        send();
        // takeEvents uses the records up, so a copy is kept and put back for lastEvent, and for a
        // caller that looks at them afterwards.
        const std::vector<Json> all = records;
        const std::vector<std::string> names = takeEvents();
        records = all;
        // Any count but one returns the names instead, so the failed comparison shows what was
        // sent.
        if (names.size() != 1) return "events: " + join(names, ", ");
        const std::string properties = describe(lastEvent(names[0]));
        // The common properties begin at IsNew. Before the player's data is ready there are none,
        // find gives npos, and the text is kept whole. For an event without properties of its own,
        // trim takes off the blank after the name: "Level_Unlock " becomes "Level_Unlock".
        return trim(names[0] + " " + properties.substr(0, properties.find("IsNew=")));
    }

    // Gives one text for each record of that type, such as "user_add". Totals sent in separate
    // records therefore stay separate entries.
    std::vector<std::string> userRecords(std::string_view type) const {
        std::vector<std::string> found;
        for (const Json& record : records) {
            if (record.at("type").asString() == type) found.push_back(describe(record.at("properties")));
        }
        return found;
    }
};

TEST_F(AnalyticsTest, EveryEventGoesOutWithItsOwnProperties) {
    // Being a component in the scene is what lets the senders find it, as it is not passed to
    // them. Its counters come back as Wave_id=7, BoxOpen=2, SkillNum=8 and MergeNum=11, and the 90
    // below as PotionNum=90.
    const auto battle = GameObject::create("battle")->add<Battle>();
    battle->currentWaveOder = 7;
    battle->openBoxNums = 2;
    battle->skillNum = 8;
    battle->MergeNum = 11;
    StaticData::Instance().tempCountPowerAdd = 90;
    // Each entry is an id and a signed amount. Events print the list as "4:-5|101:2".
    const ReduceList list = splitReduce("mat=4_-5|mat=101_2");
    // Read from the table, so that the Hero_LevelUp row below holds when the costs are changed.
    const ReduceList levelCost = ConfigManager::Instance().HeroLevelRef->Item(101, 0)->Costs.data();
    // The first number is the sum of the levels: heroes 101 and 102 at level 1 make 2.
    const std::string lineup = "Hero_TotalLevel=2 Hero_CurLevel=101:1|102:1";
    const std::string board = "MergeHero_SumLevel=5 MergeHero_Level=1:2|3:1 SkillNum=8 MaxHeroNum=3 AddingRows=1";
    const std::string ending = lineup + " " + board + " ComboNum=0 MergeNum=11 MonsterType=0";

    // Pairs a call with the exact text it must send; functions without parameters stand as they
    // are, the others in a lambda. In the checkReduce rows the amount's sign picks the event, and
    // zero counts as use: "mat=1_5" gives Coins_Get, "mat=1_0" Coins_Use. Item_Remove prints the
    // amount without its sign, while Coins_Use, Energy_Use and Diamond_Use keep it. LevelUp reads
    // just its own hero's card and the coins, so "mat=102_-9" leaves no trace.
    const std::pair<std::function<void()>, std::string> catalogue[] = {
        {LoginDaily_Firstday, "LoginDaily_Firstday day=0"},
        {Start_Begin_Game, "Start_Begin_Game"},
        {Sdk_login, "SDK_Login"},
        {[] { Game_Loading_Step("Fonts", 90, 20); },
         "Game_Loading_Step Step_Name=Fonts Step_Duration=20 Total_Duration=90"},
        {[] { Game_Loading_Finish(90); }, "Game_Loading_Finish Total_Duration=90"},
        {[] { Check_Patch(true, "ok", "1", "2", 3); },
         "Check_Patch Success=true Result_Info=ok Local_Version=1 Remote_Version=2 Download_Size=3"},
        {[] { Leave_Game(false); }, "Leave_Game star=0"},
        {[] { Guide_Tap(3, "newGame"); }, "Guide_Tap Id=3 Type=newGame"},

        {Level_Start, "Level_Start LevelType=Continue " + lineup},
        {[] { Level_End("Level_Win"); }, "Level_Win Chapter_Time=4 MaxTime=6 BoxOpen=2 PotionNum=90 " + ending},
        {[] { Level_End("Level_Finish"); },
         "Level_Finish Chapter_Time=4 MaxTime=6 BoxOpen=2 PotionNum=90 Wave_id=7 " + ending},
        {[] { Level_Revive("AD"); },
         "Level_Revive Type=AD ChapterWave=4 MaxWave=6 Hero_TotalLevel=2 Hero_Level=101:1|102:1 " + board},
        {Level_Unlock, "Level_Unlock"},
        {[] { Choose_Skill(77); }, "Choose_Skill Level_ID=1 Skill_ID=77"},
        {[] { Refresh_Skill("ad"); }, "Refresh_Skill Type=ad"},
        {Game_Pause, "Game_Pause ChapterWave=4"},
        {[] { Game_Pause_Close("Home"); }, "Game_Pause_Close Type=Home ChapterWave=4"},

        {[] { checkReduce(splitReduce("mat=21_2"), "why"); }, "Item_Get ItemType=key ItemID=21 Type=why ItemNum=2.0"},
        {[] { checkReduce(splitReduce("mat=101_-3"), "why"); },
         "Item_Remove ItemType=card ItemID=101 Type=why ItemNum=3"},
        {[] { checkReduce(splitReduce("mat=1_5"), "why"); }, "Coins_Get Type=why count=5.0 CoinNum=70.0"},
        {[] { checkReduce(splitReduce("mat=1_0"), "why"); }, "Coins_Use Type=why count=0.0 CoinNum=70.0"},
        {[] { checkReduce(splitReduce("Mat=3_5|matcd=3_60"), "why"); }, "Energy_Get Type=why count=5.0"},
        {[] { checkReduce(splitReduce("mat=3_-5"), "why"); },
         "Energy_Use Type=why count=-5.0 ChapterWave=4 Remaining_energy=9.0"},
        {[] { checkReduce(splitReduce("mat=4_5"), "why"); }, "Diamond_Get Type=why count=5.0 DiamondNum=80.0"},
        {[] { checkReduce(splitReduce("mat=4_-5"), "why"); }, "Diamond_Use Type=why count=-5.0 CoinNum=70.0"},
        {[] { videoSend("video", "Ads_Show", "shop"); }, "Ads_Show AdsType=shop Level_ID=1 Ad_RV_Num=0"},
        {[] { videoSend("other", "Ads_Show", "shop"); }, "Ads_Show AdsType=shop Level_ID=1"},
        {[] { Ads_Interstitial("end"); }, "Ads_Interstitial AdsShowType=end Ad_Num=0"},
        {Ads_Banner, "Ads_Banner Times=0"},
        {[] { Shoping_Commodity_Click("gems"); }, "Shoping_Commodity_Click Commodity_ID=gems Commodity_State=Normal"},
        {[] { Shoping_Commodity_Buy("gems"); }, "Shoping_Commodity_Buy Commodity_ID=gems Commodity_State=Normal"},
        {[] { Shoping_Commodity_Paid("gems", "o1"); },
         "Shoping_Commodity_Paid Commodity_ID=gems Dill_ID=o1 pay_money=4.99"},
        {[&] { Shoping_Commodity_Reward("gems", list); },
         "Shoping_Commodity_Reward Commodity_ID=gems BuyNum=1 CommodityItem=4:-5|101:2"},

        {[] { Home_Button_Click("Store"); }, "Home_Button_Click Type=Store"},
        {Level_Set, "Level_Set PlayerLv=1"},
        {[] { LevelBox_Reward(11); }, "LevelBox_Reward BoxID=11 TaskItem=1:150|21:1"},
        {[&] { Box_Open(2, "KeyOpen", list); }, "Box_Open Box_Id=2 getType=KeyOpen TaskItem=4:-5|101:2"},
        {[] { Hero_LevelUp(101); }, fmt::format("Hero_LevelUp Hero_ID=101 Hero_Lv=1 CostItem=101:{}|1:{}",
                                                levelCost.at(0).count, levelCost.at(1).count)},
        {[] { Hero_Choose(103, 109); }, "Hero_Choose Hero_ID=103 Hero_Lv=1 DownHero_ID=109 DownHero_Lv=0"},
        {[] { Hero_Unlock(105); }, "Hero_Unlock Hero_ID=105"},
        {[] { LevelUp(101, 2, "mat=101_-4|mat=1_-50|mat=102_-9"); },
         "LevelUp heroType=hero101 CardLeveL=2 CardCost=4 CoinCost=50"},
        {Master_Pass_Open, "Master_Pass_Open ActivityTime=6 ActivityIssue=2"},
        {[] { Master_Pass_Reward(3, "Free"); },
         "Master_Pass_Reward GradeNum=1 ClaimNum=3 ActivityType=Free ActivityIssue=2 ActivityTime=6"},
        {[] { Master_Pass_Click("top"); }, "Master_Pass_Click GradeNum=1 Type=top ActivityIssue=2 ActivityTime=6"},
        {Master_Pass_Buy, "Master_Pass_Buy GradeNum=1 ActivityIssue=2 ActivityTime=6"},
        {[] { Master_Pass_BuyLevel(4, -60); },
         "Master_Pass_BuyLevel GradeNum=1 UnlockLevel=4 CostNum=-60 ActivityIssue=2 ActivityTime=6"},
        {[] { getAwardFunc_Get("Fund", 1, 5); }, "Growth_Fund_Get Type=Small Fund get_level=5"},
        {[] { getAwardFunc_Get("Fund", 3, 5); }, "Growth_Fund_Get get_level=5"},
        {[] { Task_Open(1, 4, 2); }, "Task_Open PageType=1 TaskNum=4 FinishTaskNum=2"},
        {[] { Task_Completion(1, 9); }, "Task_Completion PageType=1 TaskId=9"},
        {[] { OfflineEarnings_Get(600, 10, "1:5"); },
         "OfflineEarnings_Get get_time=600 HangUp_Cycle_Time=10 GetItem=1:5"},
        {OfflineQuickEarnings_Open, "OfflineQuickEarnings_Open"},
        {[] { OfflineQuickEarnings_Get("AD", 0, 1, 3, "1:5"); },
         "OfflineQuickEarnings_Get Get_Type=AD Cost_Num=0 Free_Remaining_Time=1 Diamond_Remaining_Time=3 GetItem=1:5"},
    };
    // The rows run in order on the same data, so one that changes a total affects those after it:
    // a second reward of "gems" would print BuyNum=2. EXPECT lets the remaining rows run after a
    // mismatch.
    for (const auto& [send, expected] : catalogue) EXPECT_EQ(sentBy(send), expected);

    // The same call sent Wave_id=7 in the catalogue; in this mode the property must be left out.
    StaticData::Instance().currenPlayMethod = GamePlayMethod::EndLessDungen;
    Level_End("Level_Finish");
    EXPECT_FALSE(lastEvent("Level_Finish").contains("Wave_id"));
    // A box id that is not in the tables is an error, not an event with empty fields.
    EXPECT_THROW(LevelBox_Reward(999), Error);
}

TEST_F(AnalyticsTest, TheCommonPropertiesReplaceAnEventsOwn) {
    // The event brings its own IsNew, with a value that the common one never has. The text below
    // starts with IsNew=true and has no "mine", so the common value took its place.
    ThinkEvent::sendEvent("Probe", Json::object({{"IsNew", "mine"}}), "");
    // Values that depend on the tables, the clock or the build are asked for here, while those
    // that follow from the fixture are written out.
    const std::string heroes = DB::Thinking().returnHeroStr("card");
    EXPECT_EQ(describe(lastEvent("Probe")),
              "IsNew=true User_Creation_Days=0 User_RegisterTime=" +
                  DateTime::fromUnixSeconds(DB::Thinking().SignIsNewTime()).toString() +
                  " PayNum=0 PayMoney=0.0 Level_ID=1 Max_Level_ID=1 MaxendlessLevel=" +
                  toText(DB::User().getModeMaxLv(GamePlayMethod::EndLessDungen)) + " MaxWave=6 HeroCards=" + heroes +
                  " HerosLevel=101:1|102:1|103:1|104:1 BattleArray=101:1|102:1 Money=70.0 Diamond=80.0 Energy=9.0"
                  " Maxplayerlv=1 Ads_Num=0 ResVersion=-1 NowVersion=" +
                  std::string(GameHost::version()) + "(-1)");
}

TEST_F(AnalyticsTest, BeforeThePlayersDataIsReadyAnEventHasItsOwnPropertiesOnly) {
    // Starts the game afresh, without the data that the fixture prepared.
    launch();
    // Must neither throw nor send at this stage: the count below allows for the two loading events
    // alone.
    UpdateSuperProperties();
    Game_Loading_Finish(1);
    DB::Init();
    // DB::Init is not enough for the common properties, as the tables are loaded further down.
    // This event too must go out with its own property alone.
    Game_Loading_Finish(2);
    // ASSERT, because the lines below index into the records.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(describe(records[0].at("properties")), "Total_Duration=1");
    EXPECT_EQ(describe(records[1].at("properties")), "Total_Duration=2");

    // A chapter asked for too early is refused, and not remembered as missing once the tables are there.
    EXPECT_THROW(DB::User().LevelMinId(), Error);
    ConfigManager::Instance().LoadAllConfigs();
    EXPECT_EQ(DB::User().getLevelMinId(GamePlayMethod::Round), 1);
    EXPECT_GT(DB::User().getLevelMinId(GamePlayMethod::EndLessDungen), 1);
}

TEST_F(AnalyticsTest, LoginsCountLaunchesAndDays) {
    // Moves the clock on from the previous login, not from the start: 0, 14 and 2 hours give
    // 09:00, 23:00 and 01:00 on the next day. Records are cleared first, so the checks after a
    // call see that login alone.
    const auto logIn = [this](int hoursLater) {
        TimeThread::Instance().crr_Time += hoursLater * 3600;
        records.clear();
        Start_Login();
        Start_Begin_Game();
        return userRecords("user_add");
    };
    EXPECT_THAT(logIn(0), ElementsAre("OpenNum=1", "PlayDays=1"));
    EXPECT_EQ(lastEvent("Start_Login").at("FirstBegin"), true);
    EXPECT_THAT(userRecords("user_set_once"),
                ElementsAre(testing::StartsWith("LoginType=app LoginTime=2026-03-10 09:00:00")));
    EXPECT_THAT(userRecords("user_set"), Contains("BattleArray=101:1|102:1"));

    // Still the same day at 23:00, so the launch is counted but no new day.
    EXPECT_THAT(logIn(14), ElementsAre("OpenNum=1"));
    EXPECT_EQ(lastEvent("Start_Login").at("FirstBegin"), false);
    // Two hours later midnight has passed, though not 24 hours since the first login. PlayDays
    // goes up, and LoginDaily_Firstday is sent between the two login events.
    EXPECT_THAT(logIn(2), ElementsAre("OpenNum=1", "PlayDays=1"));
    EXPECT_THAT(takeEvents(), ElementsAre("Start_Login", "LoginDaily_Firstday", "Start_Begin_Game"));
}

TEST_F(AnalyticsTest, PurchasesAndItemUsesAreTallied) {
    // The unknown product has no price. Its records are still sent, with PayMoney=0.0, but the
    // player's own totals come to 2 payments and 2 x 4.99 = 9.98.
    for (const char* product : {"gems", "unknown", "gems"}) {
        Shoping_Commodity_Reward(product, {});
        Shoping_Commodity_Paid(product, "order");
    }
    // BuyNum counts by product: the last reward is the second of "gems", though the third in all.
    EXPECT_EQ(lastEvent("Shoping_Commodity_Reward").at("BuyNum"), 2);
    EXPECT_EQ(DB::Thinking().PayNum(), 2);
    EXPECT_EQ(DB::Thinking().PayMoney(), 9.98f);
    EXPECT_THAT(userRecords("user_add"),
                ElementsAre("PayNum=1", "PayMoney=4.99", "PayNum=1", "PayMoney=0.0", "PayNum=1", "PayMoney=4.99"));

    // Items 21 and 22 are both tallied as "key", and the amounts are added without their signs: 2
    // + 3 = 5.
    checkReduce(splitReduce("mat=21_-2|mat=22_-3"), "chest");
    EXPECT_EQ(DB::Thinking().TotalUsePropNum["key"], 5);
}

}  // namespace
}  // namespace game
