/*
 * Runs the saved-data models inside a launched game and checks them from two sides: what they
 * answer and what the settings hold. A test usually changes a model, lets time go by with pass()
 * or starts the game again with relaunch(), and reads the result. The expected numbers come from
 * the fixture's small tables and its starting date, noon on 10 March 2026. Tasks, the pass, gifts
 * and the fund are brought up to date by their own cal... call, so tests make that call before
 * reading them. References taken from DB are not used across a relaunch; the model is fetched
 * again.
 */
#include "boot/asset_manager.h"
#include "config/config_manager.h"
#include "config/hero_tables.h"
#include "config/reward_tables.h"
#include "core/static_data.h"
#include "data/center/data_manager.h"
#include "data/center/prefs_operator.h"
#include "data/player_data_test.h"
#include "engine/platform/settings.h"
#include "ui/meta/offline/offline_rewards.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using ModelsTest = PlayerDataTest;

// A save with every field off its default. Players have such saves: neither keys nor forms may change.
const SettingValues kFullSave = {
    {"MaterialDB.contents",
     R"({"4":{"id":4,"count":12.5,"timeDes":null,"initV":1.23},"1":{"id":1,"count":150.0,"timeDes":null,"initV":-1.0},)"
     R"("3":{"id":3,"count":9.0,"timeDes":{"matcd":{"timeCD":480,"endTime":4000000000}},"initV":1.0}})"},
    {"UserDB.vibration", 0},
    {"UserDB.musicEffect", 0},
    {"UserDB.musicBg", 0},
    {"UserDB.removeAd", 1},
    {"UserDB.hasCrossGame", 1},
    {"UserDB.cardBoxLv", 2},
    {"UserDB.playerLv", 3},
    {"UserDB.openMainBoxLv", "1_5"},
    {"UserDB.guideId", R"(["hero"])"},
    {"UserDB.guideRecord", R"({"guideName":"hero","guideList":[2,1]})"},
    {"UserDB.unLockId", "[8]"},
    {"UserDB.mGameGuide", 1},
    {"UserDB.touchTime", R"({"shop":4000000000})"},
    {"UserDB.rougeFirst", 1},
    {"UserDB.reserveSkill", "12"},
    {"UserDB.getPlayerLvAward", 4},
    {"UserDB.signCrossLv", 5},
    {"UserDB.allMaxLv", R"({"EndLessDungen":13,"Round":6})"},
    {"UserDB.allUseLv", R"({"Round":2})"},
    {"UserDB.allMaxSmallLv", R"({"Round":7})"},
    {"UserDB.allUseSmallLv", R"({"Round":1})"},
    {"UserDB.offlineBeginTime", 1'773'000'000},
    {"HeroDB.hasHero", R"({"102":{"lv":1},"101":{"lv":3}})"},
    {"HeroDB.fightHero", "[0,101,0,0]"},
    {"HeroDB.lockHeroId", "[109]"},
    {"CommonCDDB.commonCD",
     R"({"2":{"id":2,"oneIndex":"slow","hasNum":-1,"showEndTime":-1,"hideEndTime":-1,"cdEndTime":9,"tomorrowTime":-1}})"},
    {"ThinkingDB.isFristJoin", 0},
    {"ThinkingDB.last_game_start_time", "-7"},
    {"ThinkingDB.version", "0.9"},
    {"ThinkingDB.signIsNewTime", "1700000000"},
    {"ThinkingDB.isNew", 0},
    {"ThinkingDB.interstitialShowNum", 1},
    {"ThinkingDB.bannerShowNum", 2},
    {"ThinkingDB.videoShowNum", 3},
    {"ThinkingDB.lvStartNum", R"({"1":2})"},
    {"ThinkingDB.totalUsePropNum", R"({"key":3})"},
    {"ThinkingDB.maxLevelUsePropNum", R"({"key":1})"},
    {"ThinkingDB.commodityNum", R"({"gems_7":1})"},
    {"ThinkingDB.maxLevelShowNum", 4},
    {"ThinkingDB.payNum", 1},
    {"ThinkingDB.payMoney", 4.99f},
    {"GiftDB.giftOverTimeData", R"([{"infoId":1,"buyNum":2}])"},
    {"GiftDB.giftCompleteData", "[1]"},
    {"GiftDB.giftList", R"({"11":null,"1":{"infoId":2,"startTime":5,"showTime":-1,"buyCount":0}})"},
    {"GiftDB.returnUIMainShow", "[11]"},
    {"PassDB.isPassVip", 1},
    {"PassDB.lockListIndex", 2},
    {"PassDB.endTime", "1774051200"},
    {"PassDB.getList", "[1,2]"},
    {"PassDB.getVipList", "[1]"},
    {"TaskDB.taskSignDic", R"({"video":1})"},
    {"TaskDB.taskIdDic", R"({"1":[{"id":2,"isGroup":true,"isGet":false,"hasShowTip":true}]})"},
    {"TaskDB.taskEndTime", "1773187200"},
    {"TaskDB.taskAdBox", 6},
    {"TaskDB.taskCompleteGetAward", 1},
    {"FirstGiftDB.isGetAll", 1},
    {"FirstGiftDB.returnUIMainShow", 1},
    {"GetAwardDB.getAwardKey", R"({"Fund":{"unLockIndex":3,"endTime":-1,"getList":{"0":[2],"2":[]}}})"},
};

// Loads the full save through a relaunch, spot-checks a few values, then makes the models write
// everything back and compares the whole map. An extra key fails the test just as a missing or
// reformatted one does.
TEST_F(ModelsTest, EveryFieldSurvivesARelaunchExactlyAsWritten) {
    for (const auto& [key, value] : kFullSave) {
        std::visit(
            [&key = key]<class T>(const T& plain) {
                // As the save holds it: the store's integers have no kind of their own.
                if constexpr (std::is_same_v<T, std::int64_t>)
                    settings().setInt64(key, plain);
                else
                    PrefsOperator::Set(key, plain);
            },
            value);
    }
    relaunch();
    // The hero list keeps the order of the save, 102 before 101, and an empty fight slot prints as
    // 0:0. The count 150.0 prints without its fraction.
    EXPECT_EQ(DB::Thinking().returnHeroStr("lv"), "102:1|101:3");
    EXPECT_EQ(DB::Thinking().returnFightHeroStr(), "0:0|101:3|0:0|0:0");
    EXPECT_EQ(held(1).toString(), "150");

    // What the models write back, from memory alone.
    settings().deleteAll();
    // The settings were emptied just before, so a key the models fail to write cannot pass by
    // being left over from the loading step.
    DataManager::I().WriteLocalDataAll();
    EXPECT_EQ(settings().values(), kFullSave);
}

// Setting the GM switch to 0 when nothing is stored must not create its key. The other two
// switches are read after a relaunch, which shows that a real change does reach the save.
TEST_F(ModelsTest, SwitchesAreStoredOnlyWhenTheyChange) {
    DB::setGMRemoteFix(0);
    EXPECT_FALSE(settings().hasKey("m_GMRemoteFix"));
    EXPECT_EQ(std::pair(DB::RemoteFix(), DB::RemoteFixToVersion()), std::pair(-1, 0));
    DB::setRemoteFix(3);
    DB::User().setMusicBg(false);
    relaunch();
    EXPECT_EQ(DB::RemoteFixToVersion(), 3);
    EXPECT_FALSE(DB::User().MusicBg());
}

// Follows the chapter in use and the highest chapter reached as they move apart: addLv moves the
// first within its limits, and the small-level record belongs to the second.
TEST_F(ModelsTest, ChaptersAdvanceAndAReplayKeepsTheRecord) {
    UserDB& user = DB::User();
    user.setMaxSmallLv(8);
    user.addLv(1, true);
    // Finishing chapter 1 opens chapter 2 and clears the small-level record of 8, since that
    // record was made in chapter 1. CurrLv still gives 1.
    EXPECT_EQ(std::tuple(user.CurrLv(), user.UseLv(), user.MaxLv(), user.MaxSmallLv()), std::tuple(1, 2, 2, 0));
    EXPECT_EQ(timesSent("Level_Unlock"), 1);

    user.setMaxSmallLv(5);
    // Five steps back from chapter 2 stop at chapter 1, not at -3. The 9 set there must not
    // replace the 5 recorded in chapter 2, as the later check of (2, 5) shows.
    user.addLv(-5, false);
    user.setMaxSmallLv(9);
    EXPECT_EQ(user.UseLv(), 1);
    // Passes with chapter 1 in use, so the condition looks at the highest chapter reached, which
    // is 2. The type also matches in capitals, while the tables write LevelOpen.
    EXPECT_TRUE(user.canUnLock(unLockArgs{.type = "LEVELOPEN", .sendNum = 2}));
    user.addLv(1, true);
    EXPECT_EQ(std::pair(user.UseLv(), user.MaxSmallLv()), std::pair(2, 5));

    user.addLv(1000, false);
    EXPECT_EQ(user.UseLv(), user.LevelMaxId());
    EXPECT_THROW(user.getModleMaxLv(GamePlayMethod::EndLessDungen), Error);
    // Material 4 starts at 30 in the test table, so 30 is the last amount that passes: the
    // comparison includes equality.
    EXPECT_TRUE(user.canUnLock(unLockArgs{.type = "mat", .id = 4, .sendNum = 30}));
    EXPECT_FALSE(user.canUnLock(unLockArgs{.type = "mat", .id = 4, .sendNum = 31}));
}

// Covers both ways to a hero, chapters of the Round mode and a card, and shows that an unlocked
// hero still needs a level before it can appear in a fight.
TEST_F(ModelsTest, HeroesUnlockByRoundChaptersOrByACard) {
    HeroDB& heroes = DB::Hero();
    EXPECT_THAT(heroes.FightHero.Get(), ElementsAre(101, 102, 0, 0));
    // The two default heroes fill slots 0 and 1, so the first free slot is 2.
    EXPECT_EQ(heroes.GetAppearLocationIndex(), 2);

    StaticData::Instance().currenPlayMethod = GamePlayMethod::EndLessDungen;
    // The level in this mode is already above 10, yet hero 105 stays locked: progress here does
    // not count towards a hero's chapter condition.
    EXPECT_GT(DB::User().MaxLv(), 10);
    EXPECT_TRUE(heroes.IsHeroLocked(105));
    EXPECT_EQ(heroes.HeroUnlock(), std::nullopt);

    StaticData::Instance().currenPlayMethod = GamePlayMethod::Round;
    const int chapter = GetConfig<HeroConfigTable>()->GetRowData(105)->UnlockConditions.at(1);
    DB::User().setMaxLv(chapter);
    EXPECT_TRUE(heroes.IsHeroLocked(105));
    // Reaching the required chapter is not enough; the highest chapter must be beyond it. That is
    // why the same value fails above and value + 1 passes.
    DB::User().setMaxLv(chapter + 1);
    EXPECT_FALSE(heroes.IsHeroLocked(105));
    EXPECT_THAT(heroes.HeroUnlock().value(), Contains(105));
    // The first call reported 105 as newly unlocked, and a second call has nothing new to report.
    EXPECT_EQ(heroes.HeroUnlock(), std::nullopt);

    EXPECT_TRUE(heroes.IsHeroLocked(107));
    apply("mat=107_1");
    EXPECT_FALSE(heroes.IsHeroLocked(107));
    heroes.FightHero.Set(2, 107);
    // Hero 107 is in the line-up but has no level yet, so building the list of heroes throws until
    // HeroUpgrade gives it one.
    EXPECT_THROW(heroes.GetAppearHeroes(), Error);
    heroes.HeroUpgrade(107, 4);
    EXPECT_EQ(heroes.GetAppearHeroes().at(107), 4);
}

// Takes one row of each kind through its use: a daily count, a plain cooldown, a timed window and
// a row whose condition is not met.
TEST_F(ModelsTest, CooldownsCountUsesAndOpenWindows) {
    CommonCDDB& limits = DB::CommonCD();
    // An unknown name gives a placeholder row with id -1, while a known row that is still locked
    // gives null. Starting the locked row must store nothing.
    EXPECT_EQ(limits.getCommonCD("no such row")->id, -1);
    EXPECT_FALSE(limits.getCommonCD("late"));
    limits.startCommonCD("late");
    EXPECT_EQ(limits.CommonCD.Count(), 0);

    // The device is a week behind the game clock.
    wallClock().simulate(DateTime(2026, 3, 3));
    // The price follows the uses already spent: 3 left costs 1 gem, 2 left costs 2, 1 left costs
    // 3. The fourth round shows both limits: the price stays at the last entry and the count stays
    // at 0.
    for (const auto& [cost, left] : {std::pair{"mat=4_-1", 2}, {"mat=4_-2", 1}, {"mat=4_-3", 0}, {"mat=4_-3", 0}}) {
        EXPECT_EQ(OfflineRewards::quickCost(), cost);
        limits.startCommonCD("offlineQueicMat");
        EXPECT_EQ(limits.getCommonCD("offlineQueicMat")->hasNum, left);
    }
    // The daily count renews at the midnight after 10 March, the game's date. Taken from the
    // device clock, it would be 4 March.
    EXPECT_EQ(limits.CommonCD[1]->tomorrowTime, DateTime(2026, 3, 11).unixSeconds());

    limits.startCommonCD("slow");
    EXPECT_EQ(limits.getCommonCD("slow")->cdEndTime, now() + 300);
    const auto flash = limits.getCommonCD("flash");
    EXPECT_EQ(flash->showEndTime, now() + 600);
    // Spending the only use closes the 600-second window at once and starts the hour of hiding.
    // The row fetched earlier shows the change, so getCommonCD hands out the live row and not a
    // copy.
    limits.startCommonCD("flash");
    EXPECT_EQ(std::tuple(flash->hasNum, flash->showEndTime, flash->hideEndTime), std::tuple(0, -1, now() + kHour));
}

// Tasks appear once chapter 2 is reached, collect progress from rewards and direct signs, and pop
// up a single time on completion.
TEST_F(ModelsTest, TasksCountProgressAndAreAnnouncedOnce) {
    TaskDB& tasks = DB::Task();
    tasks.calTaskData();
    EXPECT_EQ(tasks.TaskIdDic.Count(), 0);
    DB::User().setMaxLv(2);
    tasks.calTaskData();
    EXPECT_THAT(tasks.nowTaskHasEnum(), testing::UnorderedElementsAre("getCurrency1", "video", "heroDamage"));
    // Three slots draw from a group of two tasks, so a slot stays empty rather than repeat a task:
    // two drawn plus the fixed one make 3.
    EXPECT_EQ(tasks.TaskIdDic[1].size(), 3u);

    apply("mat=1_60|mat=1_-50|mat=4_70");
    // Only gains of material 1 count. Spending 50 does not lower the 60, and the gems leave no
    // entry because no task asks for them.
    EXPECT_EQ(stored("TaskDB.taskSignDic"), R"({"getCurrency1":60})");
    apply("mat=1_40");
    // Two hits of 2,000,000,000 would sum to 4,000,000,000, so the counter stops at the 32-bit
    // maximum instead of wrapping. The second hit must not announce task 3 again.
    for (int hit = 0; hit < 2; ++hit) tasks.addTaskSign(taskType::heroDamage, 2'000'000'000);
    tasks.addTaskSign(taskType::video, 1);
    EXPECT_THAT(popUps(), ElementsAre("task 1", "task 3", "task 2"));
    EXPECT_EQ(tasks.getTaskSign("heroDamage"), INT32_MAX);

    // Each round asks for the next finished task and claims it. With all three claimed the chest
    // is offered, and once that is marked as taken there is nothing left.
    for (int claim = 0; claim < 3; ++claim) tasks.getAward(tasks.checkAllTask(false));
    EXPECT_EQ(tasks.checkAllTask(false)->id, taskArg::kChestId);
    tasks.setTaskCompleteGetAward(true);
    EXPECT_FALSE(tasks.checkAllTask(false));
}

// Progress lasts until midnight of the game clock. The roll is tried across a relaunch within the
// day, while the game runs, and across days when it was closed.
TEST_F(ModelsTest, TasksRollAtMidnightWhetherOrNotTheGameRuns) {
    DB::User().setMaxLv(2);
    const auto earnAndSee = [](int expected) {
        DB::Task().calTaskData();
        apply("mat=1_10");
        EXPECT_EQ(DB::Task().getTaskSign("getCurrency1"), expected);
    };
    earnAndSee(10);
    // Eleven hours after noon it is about 23:00 on the same day, so the second 10 adds to the
    // first.
    relaunch(11 * kHour);
    earnAndSee(20);

    // The first wait ends just past midnight, the second a full day later. Both happen without a
    // relaunch, so the running game itself must reset the tasks.
    for (const int wait : {kHour + 5, kDay}) {
        DB::Task().setTaskCompleteGetAward(true);
        pass(wait);
        EXPECT_FALSE(DB::Task().TaskCompleteGetAward());
        earnAndSee(10);
    }
    relaunch(3 * kDay);
    earnAndSee(10);
    EXPECT_EQ(DB::Task().TaskEndTime(), DateTime(2026, 3, 16).unixSeconds());
    // From 10 to 15 March is five days since creation.
    EXPECT_EQ(std::pair(DB::Thinking().IsNew(), DB::Thinking().Creation_Days()), std::pair(false, 5));
}

// Walks the pass through season 1, the gap, season 2 and the time after it. Each change of period
// must clear points, VIP and claimed rewards, even those gained in the gap.
TEST_F(ModelsTest, ThePassChangesSeasonAndRestsAfterTheLast) {
    const auto play = [] {
        apply("mat=10000_70");
        DB::Pass().setIsPassVip(true);
        DB::Pass().GetList.Add(1);
    };
    const auto wasReset = [] { return held(10000) == 0 && !DB::Pass().IsPassVip() && DB::Pass().GetList.Count() == 0; };
    DB::Pass().calPassData();
    // Season 1 starts on 1 March and runs 20 days, which gives 21 March.
    EXPECT_EQ(DB::Pass().EndTime(), DateTime(2026, 3, 21).unixSeconds());
    play();
    relaunch(10 * kDay);
    DB::Pass().calPassData();
    EXPECT_EQ(held(10000), 70);

    pass(kDay);
    EXPECT_TRUE(wasReset());
    // In the gap the end time is the start of season 2, and the two-row reward table of that
    // season is already in place; season 1 has three rows.
    EXPECT_EQ(DB::Pass().EndTime(), DateTime(2026, 3, 31).unixSeconds());
    EXPECT_EQ(GetConfig<PassRewardConfigTable>()->GetRowCount(), 2);

    play();
    relaunch(10 * kDay);
    DB::Pass().calPassData();
    EXPECT_TRUE(wasReset());
    EXPECT_EQ(std::pair(DB::Pass().getPassId(), DB::Pass().EndTime()),
              std::pair(2, DateTime(2026, 4, 10).unixSeconds()));

    play();
    pass(10 * kDay);
    EXPECT_TRUE(wasReset());
    // No season follows, so no timer is left, and what is earned from here on survives the next
    // relaunch.
    EXPECT_FALSE(DB::Pass().timeArg);
    play();
    relaunch(kDay);
    DB::Pass().calPassData();
    EXPECT_EQ(held(10000), 70);
    EXPECT_EQ(timesSent("Master_Pass_Open"), 4);
}

// Two refreshes made while the table is still loading must count as one opening. After that, each
// refresh works out the next reward to claim.
TEST_F(ModelsTest, RefreshesOfThePassShareOneLoadAndFindTheNextClaim) {
    PassDB& season = DB::Pass();
    AssetManager::Instance().isAsync = true;
    season.calPassData();
    season.calPassData();
    frames(3);
    EXPECT_EQ(timesSent("Master_Pass_Open"), 1);

    const auto nextClaim = [&] {
        season.calPassData();
        return std::pair(season.nowGetPassIsVip, season.nowGetPassIndex);
    };
    EXPECT_EQ(nextClaim(), std::pair(false, -1));
    season.setLockListIndex(2);
    season.GetList.Add(1);
    // Free reward 1 is taken, so 2 is next. With VIP on, its reward 1 comes first because it is
    // the lower index.
    EXPECT_EQ(nextClaim(), std::pair(false, 2));
    season.setIsPassVip(true);
    EXPECT_EQ(nextClaim(), std::pair(true, 1));
}

// Chain 1 goes from gift 1 (two purchases, 600 seconds) to gift 2 (one purchase, no time limit)
// and ends there.
TEST_F(ModelsTest, GiftChainsMoveOnWhenBoughtOutOrExpired) {
    GiftDB& gifts = DB::Gift();
    gifts.buyGift(1);
    // A purchase made before calGift has started the chain is not counted.
    EXPECT_EQ(gifts.calGift(1)->buyCount, 0);
    gifts.buyGift(1);
    EXPECT_EQ(gifts.calGift(1)->infoId, 1);
    pass(600);
    // Gift 1 was bought once out of two times, so it is the time limit that moves the chain on.
    EXPECT_EQ(gifts.calGift(1)->infoId, 2);
    EXPECT_EQ(gifts.GiftCompleteData.Count(), 0);
    gifts.buyGift(1);
    EXPECT_FALSE(gifts.calGift(1));

    // A chain without a marked end starts again.
    gifts.calGift(11);
    gifts.buyGift(11);
    EXPECT_FALSE(gifts.GiftList[11]);
    relaunch();
    EXPECT_FALSE(DB::Gift().calGift(1));
    EXPECT_EQ(DB::Gift().calGift(11)->infoId, 11);
}

// Fund rewards sit on tracks 0 and 2 at levels 2, 5 and 9. A VIndex of -1 means there is nothing
// to claim.
TEST_F(ModelsTest, TheFundOffersTheTrackThatLagsBehind) {
    GetAwardDB& fund = DB::GetAward();
    const auto next = [&] {
        fund.calFundData();
        return std::pair(fund.nowGetAwardData.at("Fund").HIndex, fund.nowGetAwardData.at("Fund").VIndex);
    };
    EXPECT_EQ(next(), std::pair(0, -1));
    fund.SetAwardUnLockIndex("Fund", 9);
    // Level 2 is reached, but track 2 has not been unlocked, so the claim is refused with an
    // error.
    EXPECT_THROW(fund.SetAward("Fund", 2, 2), Error);
    fund.SetAward("Fund", 0, 2);
    fund.SetAwardUnLock("Fund", 2);
    // The track with fewer claims is offered first, and track 0 wins a tie. Level 2 was already
    // taken on track 0, so the order starts with {2, 2}.
    for (const auto& cell : {std::pair{2, 2}, {0, 5}, {2, 5}, {0, 9}, {2, 9}}) {
        EXPECT_EQ(next(), cell);
        fund.SetAward("Fund", cell.first, cell.second);
    }
    EXPECT_EQ(next().second, -1);
}

// One cycle is 10 minutes and the cap is 48 cycles. At chapter 1 a cycle is worth a sixth of 100
// coins, a sixth of 3 experience and one key.
TEST_F(ModelsTest, IdleRewardsAccrueByWholeCyclesUpToTheCap) {
    const auto accrue = [] {
        OfflineRewards::createOfflineReward();
        return stored("offLineNowReward");
    };
    // Before they are unlocked there is only the first gift, of two cycles.
    EXPECT_EQ(accrue(), "mat=21_2|mat=1_33|mat=5_1");
    DB::User().setOfflineBeginTime(now());
    relaunch(25 * kMinute);
    // 25 minutes hold two whole cycles, added to the two of the gift. Turning the clock back
    // afterwards neither adds nor removes anything.
    EXPECT_EQ(accrue(), "mat=21_4|mat=1_66|mat=5_2");
    relaunch(-20 * kMinute);
    EXPECT_EQ(accrue(), "mat=21_4|mat=1_66|mat=5_2");
    relaunch(kDay);
    // The cap leaves 46 more cycles after the two already counted. Coins round down at each step,
    // 33 + 33 + 766 = 832, where one sum over 50 cycles would give 833.
    EXPECT_EQ(accrue(), "mat=21_50|mat=1_832|mat=5_25");
    EXPECT_EQ(OfflineRewards::guaJiTime(), 8 * kHour);

    // The claim must not reach the disk ahead of its rewards.
    frames(1);
    const ReduceList rewards = OfflineRewards::claim();
    EXPECT_TRUE(settings().hasUncommittedChanges());
    CommonTools::reduce(rewards, true);
    EXPECT_EQ(accrue(), "");
    EXPECT_FALSE(OfflineRewards::hasNews());
    // The 200 coins of a new player plus the 832 claimed.
    EXPECT_EQ(held(1), 1032);

    // Past the table's last chapter its last row holds, whose pool gives hero cards.
    DB::User().setMaxLv(5);
    relaunch(10 * kMinute);
    // One cycle at 600 an hour gives 100 coins. The brackets keep the bar literal, as a bare one
    // would mean "or" in the pattern.
    EXPECT_THAT(accrue(), testing::MatchesRegex("mat=1_100[|]mat=10._1"));

    settings().setString("offLineNowReward", "rubbish");
    EXPECT_EQ(accrue(), "");
    // An unreadable stored list counts as empty and logs a single error that names its key.
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("offLineNowReward")));
}

// Past 2038 a moment outgrows 32 bits; at 2^32 seconds its lower half is 0, which would mean "not yet unlocked".
TEST_F(ModelsTest, IdleRewardsCountFromAnyMomentUpToTheYear9999) {
    // The first value is 2^31, one more than a signed 32-bit integer holds, and the third is 2^32.
    // They ascend, so each round moves the game forward.
    const std::int64_t starts[] = {2'147'483'648, DateTime(2040, 3, 1, 8).unixSeconds(), 4'294'967'296,
                                   DateTime(9999, 6, 1).unixSeconds()};
    for (const std::int64_t start : starts) {
        relaunch(start - now());
        DB::User().setOfflineBeginTime(start);
        relaunch(25 * kMinute);
        // The start is compared after a relaunch, so it has been through the save as a 64-bit
        // number.
        EXPECT_EQ(DB::User().OfflineBeginTime(), start);
        EXPECT_EQ(OfflineRewards::elapsedCycles(), 2) << start;
        EXPECT_EQ(OfflineRewards::guaJiTime(), now() - start) << start;

        frames(1);
        OfflineRewards::claim();
        // Claiming restarts the count from the present moment, and the relaunch checks that this
        // new start was stored too.
        EXPECT_EQ(DB::User().OfflineBeginTime(), now());
        relaunch();
        EXPECT_EQ(OfflineRewards::elapsedCycles(), 0) << start;
    }
}

}  // namespace
}  // namespace game
