// Offers, and the skills that act on the whole battle.
#include "battle/battle_test.h"
#include "config/skill_tables.h"

namespace game {
namespace {

using namespace SkillId;

// The tests call begin() themselves, because some must first change the saved heroes, the
// configuration or the guide flag that the battle starts from.
class PicksTest : public BattleTest {
protected:
    // Looks in the pool that offers are drawn from, so the answer doesn't depend on a random draw.
    static bool offers(int skillId) {
        return std::ranges::any_of(battle().skillValueList, [=](const auto& row) { return row->SkillId == skillId; });
    }
    // Gives the Id of each row, which is not its SkillId: offers() compares the latter.
    static std::vector<int> idsOf(const SkillOffer& offer) {
        std::vector<int> ids;
        for (const auto& row : offer) ids.push_back(row->Id);
        return ids;
    }
    // The row owns its copy of the values, so a test can make up rows that no configuration table
    // holds.
    static Row<SkillValueConfig> rowOf(SkillValueConfig row) { return {std::make_shared<const SkillValueConfig>(row)}; }
};

TEST_F(PicksTest, OffersFollowTheLineupItsLevelsTheModeAndTheCaps) {
    DB::Hero().HasHero.Set(101, {.lv = 2});
    // The cap has to be lowered before begin(), so that the battle starts with it.
    edit<SkillConfig>(kSwordAttack).MaxValue = 30;
    begin();
    EXPECT_TRUE(offers(kSwordAttack) && offers(kAttack));
    EXPECT_FALSE(offers(kSwordCritical) || offers(kHunterCritical) || offers(kPowerIncome));
    pick(kSwordAttack, 29);
    EXPECT_TRUE(offers(kSwordAttack));
    // 29 + 0.9995 = 29.9995 already counts as the cap of 30, so a sum that falls short by a tiny
    // fraction still ends the offers.
    pick(kSwordAttack, 0.9995_dec);
    EXPECT_FALSE(offers(kSwordAttack));

    for (int draw = 0; draw < 50; ++draw) {
        // The remainder runs through five tags, with ten draws for each, since one random draw
        // could miss a wrong row.
        for (const auto& row : battle().getRandomBoxList(kBoxTagBase + 1 + draw % 5)) {
            // heroOf() is only asked about skills that belong to a hero; the others pass whatever
            // their id.
            EXPECT_TRUE(!belongsToHero(row->SkillId) || heroOf(row->SkillId) <= 104) << row->Id;
        }
    }
    EXPECT_THAT(battle().getRandomBoxList(kBoxTagBase + 9), IsEmpty());
    EXPECT_EQ(screensShown().back(), "UITips tipsconfig");
}

TEST_F(PicksTest, WeightsGrowWithTheClockAndRowsWaitForTheirTurn) {
    begin();
    // A clock of 32 lies between the VisibleDay of row 1, which is 20, and that of row 3, which is
    // 33.
    battle().gameTimeBeginTime = 32;
    battle().hadAddList = {2};
    // Rows 3 and 4 are not due yet: one waits for the clock, the other for skill 1, which was
    // never added. Row 5 may come because 2 was added.
    battle().skillValueList = {
        rowOf({.Id = 1, .VisibleDay = 20, .BasicRandomFactor = 10, .DailyFactorModify = 2, .MaxFactor = 99}),
        rowOf({.Id = 2, .BasicRandomFactor = 10, .RepeatFactorModify = -10, .MaxFactor = 99}),
        rowOf({.Id = 3, .VisibleDay = 33, .BasicRandomFactor = 10, .MaxFactor = 99}),
        rowOf({.Id = 4, .SkillRequired = 1, .BasicRandomFactor = 10, .MaxFactor = 99}),
        rowOf({.Id = 5, .SkillRequired = 2, .BasicRandomFactor = 10, .MaxFactor = 4}),
    };
    // Three are asked for, but only two rows qualify, so the offer is shorter and not padded.
    EXPECT_THAT(idsOf(battle().getRandomSKillList(3)), testing::UnorderedElementsAre(1, 5));
    // Row 2 was already added, and its repeat change takes the weight from 10 to 0, so it leaves
    // the pool for good. Rows 3 and 4 stay, since they can still become due.
    EXPECT_THAT(idsOf(battle().skillValueList), testing::UnorderedElementsAre(1, 3, 4, 5));
    // Row 1 has grown by two steps of 2 from its base of 10, while row 5 is held at its MaxFactor
    // of 4.
    EXPECT_EQ(battle().skillValueDic.at(1), 14);
    EXPECT_EQ(battle().skillValueDic.at(5), 4);
}

TEST_F(PicksTest, TheFirstBattleKeepsItsPromises) {
    DB::User().setMGameGuide(false);
    begin();
    // A copy, so the final check compares with the list as it stood before the draws, whatever
    // they do to it.
    const std::vector<int> promised = battle().skillFirst;
    // With an empty list there would be no draws, and the last check would pass without testing
    // anything.
    ASSERT_THAT(promised, testing::Not(IsEmpty()));
    std::vector<int> seen;
    for (std::size_t i = 0; i < promised.size(); ++i) {
        for (const int id : idsOf(battle().getRandomSKillList(3))) seen.push_back(id);
    }
    // The offers may hold other rows too, so the promised ones only have to be among them.
    EXPECT_THAT(seen, testing::IsSupersetOf(promised));
}

TEST_F(PicksTest, AKeptSkillIsTakenOnceAndABadOneIsDropped) {
    begin();
    // The first four entries each have one part that can't be used, and the last is good. All five
    // must be cleared from the save, so that none is tried again.
    for (const char* kept : {"x_1_11", "1_one_11", "999_1_11", "1_1_999", "1_0.25_11"}) {
        DB::User().setReserveSkill(kept);
        battle().addSkillReserve();
        EXPECT_EQ(DB::User().ReserveSkill(), "") << kept;
    }
    // Exactly 0.25 means that none of the four bad entries added its 1 to this skill.
    EXPECT_EQ(battle().getRougeValue(kAttack), 0.25_dec);

    // Nineteen boxes leave one free cell, so the first kept piece fits and the second does not.
    battle().getBox(19, 1);
    for (int i = 0; i < 2; ++i) {
        DB::User().setReserveSkill("53_2_11");
        battle().addSkillReserve();
    }
    EXPECT_EQ(board().size(), 20u) << "the second finds the board full";
    EXPECT_EQ(battle().hero.back()->mergeLv, 2);
}

TEST_F(PicksTest, PowerAndHealingComeAtOnceOrWithTheNextRound) {
    begin();
    std::vector<int> heals, growth;
    GEM().AddEvent(GameEventEnum::UiGameTotalHp, into(heals));
    GEM().AddEvent(GameEventEnum::UiGameMaxHp, into(growth));
    hub().currentTownHpMax = 1000;
    battle().setPower(50);
    pick(kPowerNow, 7), pick(kPowerInterest, 2), pick(kHealTown, 30), pick(kTownMaxHp, 40);
    pick(kHealEachRound, 0.1_dec), pick(kExperience, 0.5_dec);
    battle().toNextRound();
    // kPowerNow makes 50 + 7 = 57 at once, and the other 10 have come by the time the next round
    // has begun.
    EXPECT_EQ(battle().power(), 67);
    // The 30 is sent by the pick itself. The 100 is a tenth of the 1000 set on the hub, so the 40
    // added by kTownMaxHp is not part of that sum.
    EXPECT_THAT(heals, ElementsAre(30, 100));
    EXPECT_THAT(growth, ElementsAre(40));
    EXPECT_EQ(battle().EmemyExpPercent(), 0.5f);
}

TEST_F(PicksTest, PromotionsReplaceTheRightPieces) {
    begin();
    place(101, {0, 0}, 2), place(101, {0, 1}, 3), place(102, {0, 2}, 1), place(102, {0, 3}, 10), placeBox({0, 4}, 1);
    pick(ofHero(101, kPromoteSlot), 1);
    pick(ofHero(102, kStartGradeSlot), 1);
    pick(ofHero(102, kStartGradeSlot), 1);
    // The promotion of hero 101 lifts the piece of grade 2 and leaves the one of grade 3. The two
    // picks for 102 take its grade 1 to 3, while the piece of grade 10 and the box stay as they
    // are.
    EXPECT_THAT(board(), ElementsAre("0,0=101/3", "0,1=101/3", "0,2=102/3", "0,3=102/10", "0,4=1001/1"));
    // Nine is more than the three pieces that can rise, and each of them still gains only one
    // grade.
    pick(kPromoteRandom, 9);
    EXPECT_THAT(board(), ElementsAre("0,0=101/4", "0,1=101/4", "0,2=102/4", "0,3=102/10", "0,4=1001/1"));

    // With one hero left to choose from, the random creation has a certain result. It shows that
    // the two start-grade picks also count for pieces made later.
    battle().newHeroIdList = {102};
    battle().createHero(false);
    EXPECT_EQ(battle().hero.back()->mergeLv, 3);
}

TEST_F(PicksTest, EachGiftOfBoxesHasItsGrade) {
    begin();
    pick(kBoxesOfGrade1, 2);
    for (const int gift : {kBoxesOfGrade2, kBoxesOfGrade3, kBoxesOfGrade4, kBoxesOfGrade5}) pick(gift, 1);
    std::vector<int> grades;
    // A piece that is not a box gives 0, so a hero handed out by mistake would spoil the list.
    for (const Handle<HeroObj>& piece : battle().hero) grades.push_back(piece->isBox() ? piece->mergeLv : 0);
    EXPECT_THAT(grades, ElementsAre(1, 1, 2, 3, 4, 5));
}

TEST_F(PicksTest, AMarkedSlotRerollsItsHeroOnceARound) {
    begin();
    pick(kRerollSlot, 1);
    // The marked slot is read from the battle, and the piece is then placed exactly there.
    const Vec2i slot = battle().heroRandomList.at(0);
    place(101, slot, 4);
    battle().newHeroIdList = {103};
    battle().toNextRound();
    // The hero changes to 103, the only one allowed, but the cell and the grade of 4 are kept.
    EXPECT_THAT(board(), ElementsAre(fmt::format("{},{}=103/4", slot.x, slot.y)));
}

TEST_F(PicksTest, EightPicksEarnTheRoulette) {
    begin();
    for (int i = 0; i < 7; ++i) pick(kAttack, 0.1_dec);
    // Clears the screens recorded so far, so that only those opened by needShowSkill() are
    // counted.
    screensShown().clear();
    battle().needShowSkill();
    EXPECT_THAT(screensShown(), IsEmpty()) << "seven go home";
    pick(kAttack, 0.1_dec);
    battle().needShowSkill();
    EXPECT_THAT(screensShown(), ElementsAre("UISkill"));
}

}  // namespace
}  // namespace game
