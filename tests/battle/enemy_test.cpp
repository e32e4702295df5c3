// Enemies, and the numbers and bars that show their wounds.
#include "battle/battle_test.h"
#include "battle/visuals/markers.h"
#include "config/battle_tables.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

using enum attackBuff;

// The effects keep the order of the list, which matters: the first test gets different damage from
// the same two effects swapped.
receivedDamageView hitOf(int attack, std::vector<heroAttackType> effects = {}) {
    return {.attackAggressivity = attack, .heroattackType = std::move(effects)};
}

// The battle is already running when a test body starts. That suits these tests, as none of them
// has to prepare saved data or configuration first.
class EnemyTest : public BattleTest {
protected:
    EnemyTest() { begin(); }
};

// Every row hits for 50 and gives the blood lost. Trap before Criticalstrike leaves 50 * 0.2 = 10,
// but trap after it leaves 0. The row with 9.9 added loses 59, so the fraction of 59.9 is dropped
// and not rounded.
TEST_F(EnemyTest, EffectsApplyInTheirOrder) {
    const std::pair<std::vector<heroAttackType>, int> cases[] = {
        {{}, 50},
        {{{trap, 1}, {Criticalstrike, 0.2f, 50}}, 10},
        {{{Criticalstrike, 0.2f, 50}, {trap, 1}}, 0},
        {{{frostDamage, 1}, {frost, 1}}, 50},
        {{{BitiBurn, 1, 0}, {trap, 1}, {damageAddForExe, 9}}, 0},
        {{{burn, 1, 0}, {damageAddForExe, 9.9f}}, 59},
        {{{methysis, 9, 1}, {methysis, 2.5f, 0.1f}}, 65},
        {{{burn, 2, 0.1f}, {BitiBurn, 1, 0.2f}}, 70},
    };
    for (const auto& [effects, damage] : cases) {
        // 1000 blood is far above the largest loss in the table, 70, so no case can end early by
        // killing its enemy.
        const Handle<EnemyManager> enemy = dummy(0, 0, 1000);
        enemy->receivedDamage(hitOf(50, effects));
        // The wait lets damage that comes after the hit arrive before the blood is read: the last
        // row ends at 70, 20 more than the hit itself.
        seconds(4.5);
        EXPECT_EQ(1000 - enemy->currentBlood, damage);
        enemy->die(false);
    }
}

TEST_F(EnemyTest, ItWalksDownItsColumnUnlessHeldAndSlowsAddUp) {
    battle().realCreateEnemy(GetConfig<EnemyConfigTable>()->GetRowData(kPlainEnemy), 1, 1, 4);
    EnemyManager& enemy = *battle().enemyList.at(0);
    // At speed 1 the distance walked equals the seconds spent walking, which makes the expected
    // values below easy to reckon.
    enemy.speed = 1;
    // Walking down lowers y, so the start minus the end is a positive distance.
    const auto walkedIn = [&](double duration) {
        const float from = enemy.position().y;
        seconds(duration);
        return from - enemy.position().y;
    };
    seconds(1.1);
    EXPECT_FLOAT_EQ(enemy.position().x, battle().getPosByRowAndCol(0, 4).x);

    enemy.receivedDamage(hitOf(0, {{frost, 1}}));
    // One of the two seconds is spent frozen, which leaves a walk of 1.
    EXPECT_NEAR(walkedIn(2), 1, 0.05);
    enemy.receivedDamage(hitOf(0, {{frost, 1}, {speedModerate, 0.25f}}));
    pick(SkillId::kSlowEnemies, 0.25_dec);
    // The slow of the hit and that of the pick add up to 0.5, so 4 seconds give 2. Multiplied
    // slows would give 4 * 0.75 * 0.75 = 2.25, and a second freeze 1.5, both outside the
    // tolerance.
    EXPECT_NEAR(walkedIn(4), 2, 0.05) << "it is immune to the second freeze";
    // The immunity has passed by now. The 0.9 seconds lie wholly inside the one-second freeze, so
    // the distance is exactly 0.
    enemy.receivedDamage(hitOf(0, {{frost, 1}}));
    EXPECT_EQ(walkedIn(0.9), 0);
}

TEST_F(EnemyTest, AtTheWallItHitsOnceIsBeyondReachAndComesBackClean) {
    std::vector<int> town, experience;
    GEM().AddEvent(GameEventEnum::UiGameTotalHp, into(town));
    GEM().AddEvent(GameEventEnum::LevelExperience, into(experience));
    const Handle<EnemyManager> enemy = dummy(1, -7, 100);
    // The slow and the methysis are still on the enemy when it reaches the wall, so the second
    // half of the test can see whether they leak into its next use.
    enemy->receivedDamage(hitOf(1, {{speedModerate, 0.5f}, {methysis, 5, 1}}));
    frames(3);
    // 500 would kill an enemy of 100 blood. The empty experience list shows that a hit after the
    // wall no longer earns anything.
    enemy->receivedDamage(hitOf(500));
    EXPECT_THAT(town, ElementsAre(-enemy->InitialAttack()));
    EXPECT_THAT(experience, IsEmpty());

    // The pool must hand back the very same object, or the checks below would say nothing about
    // reuse.
    ASSERT_EQ(dummy(1, 0, 100), enemy);
    // Damage over time left from the earlier use would show in the blood by now.
    seconds(2);
    EXPECT_EQ(enemy->currentBlood, 100);
    EXPECT_EQ(enemy->gameObject().childCount(), 1) << "only its shadow";
}

TEST_F(EnemyTest, ABossIsFoundFromThreeColumnsAndItsBarStopsAtEmpty) {
    const Handle<EnemyManager> boss = dummy(2, 0, 100, kBoss);
    EnemyList found;
    for (const int column : {0, 1, 2, 3, 4}) {
        battle().findEnemyByCol(found, column);
        // The boss stands in column 2 and is found from 1, 2 and 3; columns 0 and 4 give a
        // remainder of 0 and must find nothing. A count of 1 each time also shows that a search
        // replaces the old contents of the list.
        EXPECT_EQ(found.size(), column % 4 == 0 ? 0u : 1u) << column;
    }
    const Handle<EnemyHp> bar = boss->gameObject().getInChildren<EnemyHp>();
    boss->receivedDamage(hitOf(75));
    EXPECT_FLOAT_EQ(bar->hpSprite->size().x, bar->hpDiSprite->size().x / 4);
    // The two hits make 150 against 100 blood, which would give the bar a negative width if it
    // were not held at 0.
    boss->receivedDamage(hitOf(75));
    EXPECT_EQ(bar->hpSprite->size().x, 0);
}

TEST_F(EnemyTest, ABoxFindsAtMost128AndOnlyListedEnemiesAreCounted) {
    std::vector<Handle<EnemyManager>> crowd;
    for (int i = 0; i < 200; ++i) crowd.push_back(dummy(2, 0, 100));
    frames();
    const Vec3 middle(battle().getPosByRowAndCol(0, 2).x, 0, 0);
    EnemyList found;
    battle().findEnemyOverlapBox(found, middle, {4, 4}, 0);
    EXPECT_EQ(found.size(), 128u);
    // The circle has no such limit, and its 200 replace the 128 of the box.
    battle().findEnemyCircle(found, middle, 2);
    EXPECT_EQ(found.size(), 200u);

    const Handle<EnemyManager> gone = crowd.front();
    battle().removeEnemyObj(gone, false);
    EXPECT_EQ(battle().enemyNums, 199);
    battle().removeEnemyObj(gone, true);
    EXPECT_EQ(battle().enemyNums, 199) << "it was no longer listed";
    EXPECT_FALSE(gone->gameObject().activeSelf()) << "but it is still handed back";
}

// Each row gives the number of quads: one per digit up to 99999, fewer than the digits from
// 100000, none for a minus sign. Critic, Resistance and Vulnerability add one quad, and Kill with
// Swallow shows nothing.
TEST_F(EnemyTest, NumbersAreLaidOutByStyleAndExpire) {
    using enum DamageShowType;
    DamageShowSystem& numbers = battle().DamageShowSystem();
    const std::tuple<int, DamageShowType, std::size_t> cases[] = {
        {99999, Normal, 5}, {100000, Normal, 4},   {-42, ExtraDamage, 2}, {7, Kill | Swallow, 0},
        {7, Critic, 2},     {7, Kill | Critic, 2}, {17, Resistance, 3},   {7, Vulnerability, 2},
    };
    for (const auto& [value, type, quads] : cases) {
        numbers.AddDamage(value, {1, 2}, kGreen, type);
        // At 0.9 of the lifetime the quads have risen above their start at y = 2 and begun to
        // fade. The further 0.2 takes them past the end, so the next row starts from an empty
        // list.
        numbers.Update(numbers.tuning.MaxMoveTimer * 0.9f);
        ASSERT_EQ(numbers.quads().size(), quads) << value;
        for (const DamageOne& quad : numbers.quads()) EXPECT_TRUE(quad.Position.y > 2 && quad.Color.a < 1);
        numbers.Update(numbers.tuning.MaxMoveTimer * 0.2f);
        ASSERT_THAT(numbers.quads(), IsEmpty());
    }
    for (int i = 0; i < 5000; ++i) numbers.AddDamage(1, {0, 0}, kWhite, Normal);
    EXPECT_EQ(numbers.quads().size(), 1000u) << "a flood of numbers is cut short";
}

}  // namespace
}  // namespace game
