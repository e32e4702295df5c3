// The course of a battle: waves, rounds, winning, losing and reviving.
#include "battle/battle_test.h"
#include "config/whole_chapter.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

// Wave, second, round, warning, groups and rewards.
constexpr const char* kTwoRounds =
    "1,2,1,0,0,,1102:1:0|1102:2:2|1102:1:0|1102:9:1.5,,1,1,Mat=11_40|mat=1_100|mat=4_5,10\n"
    "2,20,2,3,0,,1104:1:0,,2,3,mat=1_50,20\n";

class CourseTest : public BattleTest {
protected:
    // Goes through a copy, because a death takes the enemy out of enemyList and would upset a loop
    // over the list itself.
    void killAll() {
        for (const auto& enemy : EnemyList(battle().enemyList)) enemy->die(true);
    }
    static std::vector<int> columns() {
        std::vector<int> taken;
        for (const auto& enemy : battle().enemyList) taken.push_back(enemy->colNUm);
        return taken;
    }
    static ReduceList rewards(const char* text) { return CommonTools::splitReduce(text); }
};

TEST_F(CourseTest, RoundsRunFromTheFightButtonToTheSettlement) {
    begin();
    useWaves(kTwoRounds);
    std::vector<ReduceList> tips;
    GEM().AddEvent(GameEventEnum::GameRoundAwardTip, Action<ReduceList>([&](ReduceList tip) { tips.push_back(tip); }));
    for (const int column : {0, 1, 4}) placeBox({0, column}, 1);
    seconds(3.5);
    // The clock stands still until the fight button is pressed, however long the player waits.
    EXPECT_EQ(battle().gameTimeBeginTime, 0);

    battle().startFight(true);
    std::vector<int> counts;
    for (int second = 1; second <= 7; ++second) seconds(1), counts.push_back(battle().enemyNums);
    // The first wave is due at second 2: none after one second, one enemy after two, and the whole
    // wave of four from the fourth on.
    EXPECT_THAT(counts, ElementsAre(0, 1, 1, 4, 4, 4, 4));
    battle().enemyList.front()->die(true);
    // The three that are left stand in the columns where boxes were placed above.
    EXPECT_THAT(columns(), testing::UnorderedElementsAre(0, 1, 4));
    killAll();
    seconds(0.5);
    EXPECT_EQ(battle().currentWaveOder, 2);
    EXPECT_THAT(tips, IsEmpty()) << "the boss's banner comes first";
    seconds(3);
    EXPECT_THAT(tips, ElementsAre(rewards("Mat=11_40|mat=1_100|mat=4_5")));

    battle().startFight(true);
    seconds(3);
    EXPECT_THAT(columns(), ElementsAre(2));
    killAll();
    frames();
    EXPECT_EQ(screensShown().back(), "UISettlement true");
    // The sum of both rounds: 100 and 50 give mat=1_150, and the last numbers of the two rows, 10
    // and 20, give mat=5_30. The entry with the capital letter was shown in the tip but is not
    // paid out here.
    EXPECT_EQ(battle().getSettlementReward(), rewards("mat=5_30|mat=1_150|mat=4_5"));
    EXPECT_EQ(DB::User().MaxLv(), 2);
    EXPECT_EQ(DB::User().MaxSmallLv(), 0) << "the new chapter is not cleared";
}

TEST_F(CourseTest, OnlyTheLastChapterGetsTheClearedMark) {
    UserDB& user = DB::User();
    // With the last chapter both in use and reached, a win has no next chapter to open, so the
    // mark goes on this one.
    user.setUseLv(user.LevelMaxId());
    user.setMaxLv(user.LevelMaxId());
    begin();
    battle().winForGM();
    EXPECT_EQ(user.MaxSmallLv(), kClearedMark);
    EXPECT_NE(user.OfflineBeginTime(), 0);
}

// The boss comes at second 1 and holds the clock there for the rest of the 10.5 seconds. Meanwhile
// income pays 7 once and healing gives 0.05 of 1000, which is 50, twice.
TEST_F(CourseTest, ABossStopsTheEndlessClockButNotIncomeOrHealing) {
    begin(GamePlayMethod::EndLessDungen);
    useWaves("1,1,1,2,0,,1104:1:0,,1,1,mat=1_1,1\n2,3,1,0,0,,1102:1:0,,1,1,mat=1_2,1\n");
    std::vector<int> heals;
    GEM().AddEvent(GameEventEnum::UiGameTotalHp, into(heals));
    hub().currentTownHpMax = 1000;
    pick(SkillId::kPowerIncome, 7);
    pick(SkillId::kHealOverTime, 0.05_dec);
    const int power = battle().power();
    seconds(10.5);
    EXPECT_EQ(battle().gameTimeBeginTime, 1);
    EXPECT_EQ(battle().power(), power + 7);
    EXPECT_THAT(heals, ElementsAre(50, 50));

    // Read before the kill, as the dead boss can no longer be looked up in the list afterwards.
    const int bounty = battle().bossList.at(0)->GamePoint;
    killAll();
    EXPECT_EQ(battle().power(), power + 7 + bounty);
    // With the boss dead the clock goes on from 1 and brings the second wave, due at second 3.
    seconds(3);
    EXPECT_FALSE(battle().isWin);
    killAll();
    frames();
    EXPECT_TRUE(battle().isWin);
    EXPECT_EQ(battle().getSettlementReward(), rewards("mat=5_2|mat=1_3"));
}

TEST_F(CourseTest, ALostBattleStaysPausedAndSettlesOnceForTheRoundsPassed) {
    begin();
    useWaves(kTwoRounds);
    // Counts the first round as passed, so the settlement below pays that row alone: 10, 100 and
    // 5.
    battle().toNextRound();
    touch(InputEvent::Kind::PointerDown, {3, 3});
    // The battle is lost while the pointer is down. Letting go must not lift the pause, and
    // neither the level-up nor the late win may open a further screen.
    battle().showGameState(false);
    touch(InputEvent::Kind::PointerUp, {3, 3});
    battle().showRougeChoice();
    battle().showGameState(true);
    seconds(2);
    EXPECT_TRUE(hub().gamePause);
    EXPECT_THAT(screensShown(), ElementsAre("UIGame", "UIClick", "UISettlement false"));
    EXPECT_EQ(battle().getSettlementReward(), rewards("mat=5_10|mat=1_100|mat=4_5"));
    EXPECT_EQ(DB::User().MaxLv(), 1);
}

TEST_F(CourseTest, AReviveClearsTheFieldAndBringsEachUnbeatenBossBackOnce) {
    begin();
    const Handle<EnemyManager> slain = dummy(0, 0, 10, kBoss);
    dummy(1, 0, 10, kBoss);
    dummy(2, -7, 10, kBoss);
    for (int i = 0; i < 3; ++i) dummy(4, 0, 10);
    frames();
    slain->die(true);
    battle().showRelife();
    seconds(2);
    EXPECT_EQ(screensShown().back(), "UIFail");

    std::vector<int> experience;
    // Listens only after the first boss has died, so the three numbers heard come from clearing
    // the field.
    GEM().AddEvent(GameEventEnum::LevelExperience, into(experience));
    battle().relife(false);
    // Of the six enemies, the two bosses not yet beaten return. The slain one and the three
    // ordinary ones stay away.
    EXPECT_THAT(columns(), ElementsAre(2, 1));
    EXPECT_EQ(experience.size(), 3u);
    EXPECT_FALSE(hub().gamePause);
}

TEST_F(CourseTest, OnEveryBattlefieldTheWallFallsInItsPlaceAndAReviveRaisesIt) {
    begin();
    for (const int chapter : {1, 4, 7, 10}) {
        SCOPED_TRACE(chapter);
        DB::User().setUseLv(chapter);
        battle().restartGame();
        // Looked up again after each restart, so that the checks are made on the battlefield now
        // in use.
        const Handle<GameObject> stones = battle().bgObj->find("Wall/Stones");
        const Handle<GameObject> dust = battle().bgObj->find("Wall/Dust");
        battle().showRelife();
        seconds(2);
        EXPECT_EQ(stones->get<SpriteRenderer>()->color.a, 0);
        // However the wall falls, it must end in its starting place and size and be hidden by its
        // alpha alone, so that the revive needs to restore just the colour.
        EXPECT_EQ(stones->localPosition(), Vec3(0));
        EXPECT_EQ(stones->localScale(), Vec3(1));
        EXPECT_TRUE(dust->activeSelf());
        battle().relife(true);
        EXPECT_EQ(stones->get<SpriteRenderer>()->color, kWhite);
        EXPECT_FALSE(dust->activeSelf());
    }
}

TEST_F(CourseTest, TheFastSpeedAndTheClockEndWithTheBattle) {
    hub().gameTimeScale = 1.6f;
    begin();
    EXPECT_EQ(hub().gameTimeScale, 1);
    battle().startFight(true);
    // Switching the battle's object off must stop its clock, although the fight has started.
    battle().gameObject().setActive(false);
    seconds(3);
    EXPECT_EQ(battle().gameTimeBeginTime, 0);
}

// Half a minute of a real chapter with all nine heroes and chancy skills.
std::string playedWith(int seed) {
    // Declared before the arena, so it is destroyed after it and also watches the arena's
    // teardown.
    ErrorWatch errors;
    Arena arena(seed);
    errors.listen();
    DB::User().setUseLv(12);
    arena.begin();
    for (int id = HeroId::kFirst; id <= HeroId::kLast; ++id) arena.place(id, battle().getCancreatePos());
    for (const int skill : {SkillId::kSwordCritical, SkillId::kWitchFreeze, SkillId::kHunterTrap})
        arena.pick(skill, 40);
    arena.pick(SkillId::kBomberBomblets, 3);
    std::string story;
    for (int second = 0; second < 30; ++second) {
        // Between rounds the next fight is started and one more hero bought, so that chance in the
        // purchases enters the story as well.
        if (!battle().isGameFight) battle().startFight(true), battle().createHero(false);
        arena.seconds(1);
        for (const auto& enemy : battle().enemyList) {
            // Writes down each enemy's kind, column, height and health once a second, so a small
            // difference between two runs shows up in the text.
            story += fmt::format("{} {} {} {};", enemy->Eid, enemy->colNUm, enemy->position().y, enemy->currentBlood);
        }
    }
    return story;
}

// Two runs with one seed must agree, so nothing left over from the first may affect the second.
// The run with another seed shows that the story does depend on chance.
TEST(Determinism, TheSeedDecidesTheWholeBattle) {
    const std::string story = playedWith(7);
    EXPECT_EQ(playedWith(7), story);
    EXPECT_NE(playedWith(8), story);
}

}  // namespace
}  // namespace game
