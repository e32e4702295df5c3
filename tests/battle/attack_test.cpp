// One attack of each hero against standing enemies, without skills and with each of them.
#include "battle/battle_test.h"
#include "config/hero_tables.h"

namespace game {
namespace {

using namespace HeroId;
using namespace SkillId;

// Row 1, column 2. Targets count their columns from kHome.y, so a target with right = 1 stands in
// column 3.
constexpr Vec2i kHome{1, 2};
// Far more than an ordinary blow takes, so the enemy stays up and its total loss can be read at
// the end.
constexpr int kTough = 100000;

// An enemy so many columns to the right of the hero and so far above it, and the damage that it should take from a
// hero whose attack is 100.
struct Target {
    int right;
    float above;
    // The whole loss up to the check, not that of one hit: poison, burning and repeated blows are
    // added in.
    int damage;
    // A low value such as 50 lets the blow kill, for the skills that act on a death.
    int hitPoints = kTough;
};

using Holds = bool (*)(const HeroObj& hero, const EnemyManager& first);

// One row of the table below. The skills and targets lay out the field, the damages and the
// optional check say what must come of it.
struct Attack {
    const char* name;
    int hero;
    // Pairs of skill and amount, picked in this order. A skill may come twice: GlobalAttack picks
    // 0.25 two times and expects 150, so the amounts add up (1 + 0.25 + 0.25) instead of
    // multiplying.
    std::vector<std::pair<int, double>> skills;
    std::vector<Target> targets;
    // How long the battle runs on after the attack has begun. Effects over time need more, such as
    // 3 for the four ticks of the flame, while a check on a passing state needs less, such as 0.5
    // for a stun that must still be on.
    double seconds = 0.9;
    // Gets the first enemy, so the target that the check is about must head the list. Null leaves
    // the damages as the sole test.
    Holds afterwards = nullptr;
    // Runs when the enemies stand but before any skill is picked. HunterPack uses it to add two
    // more hunters, whose 0.25 each raises the damage from 100 to 150.
    void (*before)(Arena&, EnemyManager& first) = nullptr;
};

// GoogleTest finds this by argument lookup and PrintToStringParamName makes the test's name from
// it, so names must be unique and free of spaces and punctuation.
void PrintTo(const Attack& attack, std::ostream* out) {
    *out << attack.name;
}

using H = const HeroObj&;
using E = const EnemyManager&;
bool isStunned(H, E enemy) {
    return enemy.status.stunTime > 0;
}
bool isFrozen(H, E enemy) {
    return enemy.status.frostTime > 0;
}
// Twice the speed means half the interval, so the doubled interval must equal the base. The
// tolerance absorbs float rounding.
bool isTwiceAsFast(H hero, E) {
    return std::abs(hero.getattackSpeedTime() * 2 - hero.baseAttackSpeed) < 1e-5f;
}
// Compares whole percents, since the slowdown is a float fraction. The witch's bolt slows by 20 on
// its own, and kWitchSlow with 0.25 brings that to 45.
template <int Percent>
bool isSlowed(H, E enemy) {
    return roundToInt(enemy.status.speedmoderatepercent * 100) == Percent;
}
// Sets a long stun by hand, so that it is still on when the blow lands and no skill of the hero
// has to cause it.
void stun(Arena&, EnemyManager& enemy) {
    enemy.status.stunTime = 60;
}

// clang-format off
const std::vector<Attack> kAttacks = {
    {"GlobalAttack", kArcher, {{kAttack, 0.25}, {kAttack, 0.25}}, {{0, 3, 150}}},
    {"GlobalSpeed", kWitch, {{kAttackSpeed, 1}}, {{0, 3, 100}}, 0.9, isTwiceAsFast},

    {"SwordSweepsTheArcItFaces", kSwordsman, {}, {{0, 1.5, 100}, {1, 1.5, 100}, {0, -1.8, 0}, {1, 0, 0}, {0, 3.3, 0}}},
    {"SwordCrescent", kSwordsman, {{kSwordCrescent, 100}}, {{0, 1.5, 180}, {0, 3.3, 80}, {0, 5.5, 0}}},
    {"SwordCrescentSize", kSwordsman, {{kSwordCrescent, 100}, {kSwordCrescentSize, 1}}, {{0, 1.5, 180}, {0, 5.5, 80}}},
    {"SwordCritical", kSwordsman, {{kSwordCritical, 100}}, {{0, 1.5, 150}}, 0.9,
     [](H, E enemy) { return enemy.dtype == DamageShowType::Kill; }},
    {"SwordAttack", kSwordsman, {{kSwordAttack, 0.5}}, {{0, 1.5, 150}}},
    {"SwordStun", kSwordsman, {{kSwordStun, 100}}, {{0, 1.5, 100}}, 0.5, isStunned},
    {"SwordHeavyBlow", kSwordsman, {{kSwordHeavyBlow, 0.25}}, {{0, 1.5, 125}}},

    {"ArrowStopsInTheFirstOfItsColumn", kArcher, {}, {{0, 7, 100}, {0, 7.01, 0}, {1, 1, 0}}},
    {"ArrowFliesDown", kArcher, {}, {{0, -1.8, 100}, {0, 3, 0}}},
    {"ArcherExtraArrows", kArcher, {{kArcherExtraArrows, 2}}, {{0, 3, 300}}},
    {"ArcherPierce", kArcher, {{kArcherPierce, 2}}, {{0, 2, 100}, {0, 3, 100}, {0, 4, 100}, {0, 5, 0}}},
    {"ArcherPoison", kArcher, {{kArcherPoison, 1}}, {{0, 3, 250}}, 5},
    {"ArcherSecondVolley", kArcher, {{kArcherSecondVolley, 100}}, {{0, 3, 200}}},
    {"ArcherSpeed", kArcher, {{kArcherSpeed, 1}}, {{0, 3, 100}}, 0.9, isTwiceAsFast},
    {"ArcherFocus", kArcher, {{kArcherFocus, 1}, {kArcherExtraArrows, 2}, {kArcherSecondVolley, 100}}, {{0, 3, 600}}, 0.9,
     [](H hero, E) { return hero.maxgongJianShowSpeed == 0.5f; }},

    {"BoltSlows", kWitch, {}, {{0, 3, 100}, {0, 5, 0}}, 0.9, isSlowed<20>},
    {"WitchSlow", kWitch, {{kWitchSlow, 0.25}}, {{0, 3, 100}}, 0.9, isSlowed<45>},
    {"WitchFreezeChancesAddUp", kWitch, {{kWitchFreeze, 50}, {kWitchDeepFreeze, 50}}, {{0, 3, 100}}, 0.9,
     [](H hero, E enemy) { return hero.bonus.iceBuff == 100 && isFrozen(hero, enemy); }},
    {"WitchShatter", kWitch, {{kWitchFreeze, 100}, {kWitchShatter, 0.5}}, {{0, 3, 150}}},
    {"WitchShatterNeedsIce", kWitch, {{kWitchShatter, 0.5}}, {{0, 3, 100}}},
    {"WitchSnowstorm", kWitch, {{kWitchSnowstorm, 100}}, {{0, 3, 140}, {1, 3, 0}}, 3, isSlowed<20>},
    {"WitchSnowstormSize", kWitch, {{kWitchSnowstorm, 100}, {kWitchSnowstormSize, 0.8}}, {{0, 3, 700}, {1, 3, 700}}, 3},

    {"BombBlastsAroundItsTarget", kBomber, {}, {{0, 3, 100}, {0, 4.2, 100}, {0, 5.2, 0}}},
    {"BomberBlast", kBomber, {{kBomberBlast, 1}}, {{0, 3, 100}, {0, 5.2, 100}}},
    {"BomberBurnIgnoresItsAmount", kBomber, {{kBomberBurn, 0.9}}, {{0, 3, 200}}, 7},
    {"BomberOutOfRange", kBomber, {}, {{0, 6, 0}}},
    {"BomberRange", kBomber, {{kBomberRange, 0.5}}, {{0, 6, 100}}},
    {"BombletsSpareTheTarget", kBomber, {{kBomberBomblets, 3}}, {{0, 3, 100}, {0, 3.1, 205}}},
    {"BomberBurningGround", kBomber, {{kBomberBurningGround, 1}}, {{0, 3, 120}}, 0.7,
     [](H, E enemy) { return enemy.status.burn.running(); }},
    {"BomberGroundDamage", kBomber, {{kBomberBurningGround, 1}, {kBomberGroundDamage, 0.6}}, {{0, 3, 180}}, 0.7},

    {"HunterAimsNearestTheTown", kHunter, {}, {{0, 1.5, 0}, {2, -1.8, 100}}},
    {"HunterTrap", kHunter, {{kHunterTrap, 100}}, {{0, 3, 0}}, 0.9, [](H, E enemy) { return enemy.status.trapTime > 0; }},
    {"HunterPack", kHunter, {{kHunterPack, 0.25}}, {{0, 3, 150}}, 0.9, nullptr,
     [](Arena& arena, EnemyManager&) { arena.place(kHunter, {0, 0}), arena.place(kHunter, {0, 1}); }},
    {"HunterExploit", kHunter, {{kHunterExploit, 0.5}}, {{0, 3, 150}}, 0.9, nullptr, stun},
    {"HunterExploitNeedsAnAilment", kHunter, {{kHunterExploit, 0.5}}, {{0, 3, 100}}},
    {"HunterCritical", kHunter, {{kHunterCritical, 100}}, {{0, 3, 200}}},
    {"HunterBlastTrap", kHunter, {{kHunterBlastTrap, 100}}, {{0, 3, 100, 50}, {0, 3.6, 150}}, 0.9,
     [](H, E) { return battle().listBoomTrap.empty(); }},
    {"HunterKillSpeed", kHunter, {{kHunterKillSpeed, 1}}, {{0, 3, 100, 50}}, 0.9, isTwiceAsFast},
    {"HunterKillSpeedWearsOff", kHunter, {{kHunterKillSpeed, 1}}, {{0, 3, 100, 50}}, 2.5,
     [](H hero, E) { return !hero.killAddSpeed; }},

    {"FlameTicksFourTimes", kFlameDragon, {}, {{0, 2, 400}, {0, 4, 400}, {0, 5.5, 0}, {1, 2.5, 0}}, 3},
    {"FlameAimsNearestTheTown", kFlameDragon, {}, {{0, 1.5, 0}, {0, -1.8, 400}}, 3},
    {"FlameGoesOnPastTheDead", kFlameDragon, {}, {{0, 2, 100, 50}, {0, 2.5, 200, 150}, {0, 3, 400}}, 3},
    {"FlameRange", kFlameDragon, {{kFlameRange, 0.5}}, {{0, 2, 400}, {0, 5.5, 400}}, 3},
    {"FlameBurn", kFlameDragon, {{kFlameBurn, 0.25}}, {{0, 2, 325}}, 1.2},
    {"FlameBurnDamage", kFlameDragon, {{kFlameBurn, 0.25}, {kFlameBurnDamage, 0.25}}, {{0, 2, 350}}, 1.2},
    {"FlameExplosion", kFlameDragon, {{kFlameBurn, 0.25}, {kFlameExplosion, 100}}, {{0, 1.5, 250}}, 0.7},
    {"FlameRate", kFlameDragon, {{kFlameRate, 0.5}}, {{0, 2, 800}}, 3},
    {"FlameBlue", kFlameDragon, {{kFlameBlue, 0.5}}, {{0, 2, 600}}, 3},

    {"ClawHitsADiamond", kGoldenDragon, {}, {{0, 2, 100}, {0, 3.5, 100}, {0, 4.2, 0}, {1, 3, 0}}},
    {"GoldenRange", kGoldenDragon, {{kGoldenRange, 1}}, {{0, 2, 100}, {0, 4.2, 100}}},
    {"GoldenBigClaw", kGoldenDragon, {{kGoldenBigClaw, 1}}, {{0, 2, 250}}},
    {"GoldenRepeatsOnce", kGoldenDragon, {{kGoldenRepeat, 1}}, {{0, 2, 200}}, 2},
    {"GoldenExecute", kGoldenDragon, {{kGoldenExecute, 1}}, {{0, 2, kTough}, {0, 2.5, 100}}, 0.9, nullptr,
     [](Arena&, EnemyManager& enemy) { enemy.currentBlood = kTough / 10; }},
    {"GoldenKnockBack", kGoldenDragon, {{kGoldenKnockBack, 1}}, {{0, 2, 100, 50}, {0, 4.5, 50}, {0, 7, 0}}, 1.2,
     [](H, E enemy) { return !enemy.gameObject().activeSelf() && battle().enemyNums == 2; }},
    {"GoldenPowerDrop", kGoldenDragon, {{kGoldenPowerDrop, 100}}, {{0, 2, 100, 50}, {0, 2.5, 100}}, 0.9,
     [](H, E) { return battle().power() == ConfigOther::i().initGamePower + 1; }},

    {"CatBulletPassesThrough", kCat, {}, {{0, 1.5, 100}, {0, 3, 100}, {0, 5, 0}, {1, 1, 0}}},
    {"CatBulletSize", kCat, {{kCatBulletSize, 4}}, {{0, 1.5, 100}, {1, 1, 100}}},
    {"CatRepeat", kCat, {{kCatRepeat, 1}}, {{0, 1.5, 200}}, 2},
    {"CatOrbs", kCat, {{kCatOrbs, 1}}, {{2, 5, 0}}, 4, [](H hero, E) { return hero.catRoundList.size() == 4; }},
    {"CatAura", kSwordsman, {{kCatAura, 0.5}}, {{0, 1.5, 100}}, 0.9, isTwiceAsFast,
     [](Arena& arena, EnemyManager&) { arena.place(kCat, {1, 1}), arena.place(kCat, {0, 2}), arena.place(kCat, {0, 3}); }},
    {"CatAuraCorners", kSwordsman, {{kCatAura, 0.5}, {kCatAuraCorners, 1}}, {{0, 1.5, 100}}, 0.9, isTwiceAsFast,
     [](Arena& arena, EnemyManager&) { arena.place(kCat, {1, 1}), arena.place(kCat, {0, 3}), arena.place(kCat, {0, 4}); }},

    {"StrikeRunsUpItsColumn", kStriker, {}, {{0, 1.5, 100}, {0, 3.5, 100}, {0, 5.5, 0}, {1, 1.5, 0}}},
    {"StrikePrefersTheTownsSide", kStriker, {}, {{0, -1.8, 100}, {0, 1, 0}}},
    {"StrikerRange", kStriker, {{kStrikerRange, 0.5}}, {{0, 5.5, 100}}},
    {"StrikerStun", kStriker, {{kStrikerStun, 100}}, {{0, 2, 100}}, 0.5, isStunned},
    {"StrikerAttack", kStriker, {{kStrikerAttack, 0.5}}, {{0, 2, 150}}},
    {"StrikerSpeed", kStriker, {{kStrikerSpeed, 1}}, {{0, 2, 100}}, 0.9, isTwiceAsFast},
    {"StrikerExploit", kStriker, {{kStrikerStun, 100}, {kStrikerExploit, 1}}, {{0, 2, 200}}},
    {"StrikerExploitNeedsAStunChance", kStriker, {{kStrikerExploit, 1}}, {{0, 2, 100}}, 0.9, nullptr, stun},
};
// clang-format on

class HeroTest : public BattleTest {
protected:
    // Begins a battle with one hero at kHome whose attack is 100, so that expected damages read as
    // percentages. Just this hero's row is edited, so a different hero placed later keeps its
    // configured attack. Attacks stay held back until attackOnce lets one through.
    Handle<HeroObj> ready(int heroId) {
        begin();
        edit<HeroLevelConfig>(heroLevelRowId(heroId, kVeteranLevel)).AttackDamage = 100;
        hub().tempHeroStopAttack = true;
        return place(heroId, kHome);
    }

    // Lets a single attack start. The hero waits out its interval with attacks held back, then the
    // flag opens for one call of frames and closes again before a second attack can begin. On
    // return the blow is under way but may not have landed, so callers let more time pass before
    // they look at the damage.
    void attackOnce(HeroObj& hero) {
        seconds(0.6);
        hero.StartFight(true);
        // The interval is read after the skills were picked, so haste shortens this wait too.
        seconds(hero.getattackSpeedTime() + 0.1);
        hub().tempHeroStopAttack = false;
        frames();
        hub().tempHeroStopAttack = true;
    }
};

// Joins the hero fixture to the table, so that each row runs as a test of its own with a fresh
// battle.
class AttackTest : public HeroTest, public testing::WithParamInterface<Attack> {};

TEST_P(AttackTest, DealsWhatItShould) {
    const Attack& attack = GetParam();
    const Handle<HeroObj> hero = ready(attack.hero);
    EnemyList enemies;
    for (const Target& target : attack.targets) {
        // Heights are counted from the hero's own position, so the distances in the table hold
        // wherever its slot lies.
        enemies.push_back(dummy(kHome.y + target.right, hero->selefPos.y + target.above, target.hitPoints));
    }
    frames();
    if (attack.before) attack.before(*this, *enemies.front());
    // The hero already stands on the board here, so the picks must also reach pieces placed before
    // them.
    for (const auto& [skill, amount] : attack.skills) pick(skill, Decimal(amount));
    // A cat's aura reaches pieces that are older than the cat only with the next refresh.
    GEM().OnEvent(GameEventEnum::GameRougeRefresh);

    attackOnce(*hero);
    seconds(attack.seconds);

    for (std::size_t i = 0; i < enemies.size(); ++i) {
        // Blood may fall below zero: a target with 50 points and an expected 100 ends at -50. In
        // GoldenExecute the hook first lowers the enemy to a tenth, and that cut counts in the
        // expected total, which is its full health.
        EXPECT_EQ(enemies[i]->Blood() - enemies[i]->currentBlood, attack.targets[i].damage) << "enemy " << i;
    }
    EXPECT_TRUE(!attack.afterwards || attack.afterwards(*hero, *enemies.front()));
}

INSTANTIATE_TEST_SUITE_P(Heroes, AttackTest, testing::ValuesIn(kAttacks), testing::PrintToStringParamName());

// Shows that the second hit comes later than the bare interval. With attacks allowed again, the
// interval plus 0.2 passes with one hit on the enemy, and the second must land within the next
// 0.15.
TEST_F(HeroTest, ThePeriodIsTheIntervalPlusTheClip) {
    const Handle<HeroObj> hero = ready(kSwordsman);
    const Handle<EnemyManager> enemy = dummy(2, hero->selefPos.y + 1.5f, kTough);
    attackOnce(*hero);
    hub().tempHeroStopAttack = false;
    seconds(hero->baseAttackSpeed + 0.2);
    EXPECT_EQ(enemy->currentBlood, kTough - 100);
    seconds(0.15);
    EXPECT_EQ(enemy->currentBlood, kTough - 200);
}

// The bomb is thrown at an enemy 3 above the bomber, which then moves to 6 above while a newcomer
// takes its place. The blast must hurt the newcomer and spare the target, now 3 away from the
// centre.
TEST_F(HeroTest, TheBombFallsWhereItsTargetStood) {
    const Handle<HeroObj> bomber = ready(kBomber);
    const Handle<EnemyManager> target = dummy(kHome.y, bomber->selefPos.y + 3, kTough);
    attackOnce(*bomber);
    // Without a bomb still in flight the swap below would come too late and prove nothing.
    ASSERT_EQ(battle().bulletTrans->childCount(), 1) << "the bomb is on its way";
    const Handle<EnemyManager> bystander = dummy(kHome.y, bomber->selefPos.y + 3, kTough);
    target->gameObject().setPosition(target->position() + Vec3(0, 3, 0));
    seconds(0.9);
    EXPECT_EQ(target->currentBlood, kTough);
    EXPECT_EQ(bystander->currentBlood, kTough - 100);
}

// The dragon leaves between its first blow and the repeat. A repeat that still fired would take
// the enemy to a loss of 200, as in GoldenRepeatsOnce.
TEST_F(HeroTest, APieceThatHasLeftDoesNotRepeatEvenWhenThePoolHasReusedIt) {
    const Handle<HeroObj> dragon = ready(kGoldenDragon);
    const Handle<EnemyManager> enemy = dummy(2, dragon->selefPos.y + 2, kTough);
    pick(kGoldenRepeat, 1);
    attackOnce(*dragon);
    battle().removeHeroObj(dragon, true);
    // Equal handles show that the pool gave back the very same object. With a different one the
    // test would pass without trying the reuse.
    ASSERT_EQ(place(kGoldenDragon, {0, 0}), dragon);
    seconds(1);
    EXPECT_EQ(enemy->currentBlood, kTough - 100);
}

TEST_F(HeroTest, LeavingTakesHasteAurasAndOrbsAlong) {
    const Handle<HeroObj> hunter = ready(kHunter);
    const Handle<HeroObj> cat = place(kCat, {1, 1});
    for (const int skill : {kHunterKillSpeed, kCatAura, kCatOrbs}) pick(skill, 1);
    seconds(0.6);
    battle().startFight(true);
    battle().cancelInvoke();
    seconds(1.1);
    // Sends the event of a kill under the hunter's id, which sets off its haste without a real
    // enemy having to die.
    GEM().OnEvent(GameEventEnum::EnemyDie, hunter->gameobjId);
    // One child for the hunter's haste, one for the cat's aura and one for its single orb. Both
    // pieces must take theirs along, which leaves none.
    EXPECT_EQ(battle().bulletTrans->childCount(), 3);

    battle().removeHeroObj(hunter, true);
    battle().removeHeroObj(cat, true);
    EXPECT_EQ(battle().bulletTrans->childCount(), 0);
}

// The orb must reach the enemy beside the cat during the pause and be used up by it, while the
// arrow on its way up column 0 stays where it is and leaves its enemy unhurt.
TEST_F(HeroTest, OrbsGoOnHittingInAPauseWhileArrowsHang) {
    const Handle<HeroObj> cat = ready(kCat);
    pick(kCatOrbs, 1);
    const Handle<HeroObj> archer = place(kArcher, {0, 0});
    cat->StartFight(true);
    const Handle<EnemyManager> far = dummy(0, 4, kTough);
    attackOnce(*archer);
    // Placed after the archer's attack, so that the orb has no time to spend itself on this enemy
    // before the pause.
    const Handle<EnemyManager> near = dummy(3, cat->selefPos.y, kTough);
    frames();
    battle().setGameState(true);
    // Makes sure that the orb is still there when the pause begins, so the hit below falls within
    // it.
    ASSERT_EQ(cat->catRoundList.size(), 1u);
    seconds(3);
    EXPECT_EQ(near->currentBlood, kTough - 100);
    EXPECT_THAT(cat->catRoundList, IsEmpty());
    EXPECT_EQ(far->currentBlood, kTough);
}

// Counting starts with the pick. One enemy dies before it and 99 after, which makes 100 in all but
// brings no sweep; the next death is the hundredth since the pick and does.
TEST_F(HeroTest, EveryHundredthRemovalSweepsTheField) {
    ready(kCat);
    const Handle<EnemyManager> left = dummy(0, -3, kTough);
    const Handle<EnemyManager> right = dummy(4, 4, kTough);
    dummy(2, 0, 1)->die(true);
    pick(kCatSweep, 1);
    for (int i = 0; i < 99; ++i) dummy(2, 0, 1)->die(true);
    seconds(0.5);
    EXPECT_EQ(left->currentBlood, kTough);
    dummy(2, 0, 1)->die(true);
    seconds(0.5);
    // The two enemies stand in the outermost columns at different heights, so equal losses show
    // that the sweep covers the field.
    EXPECT_EQ(left->currentBlood, kTough - 100);
    EXPECT_EQ(right->currentBlood, kTough - 100);
}

}  // namespace
}  // namespace game
