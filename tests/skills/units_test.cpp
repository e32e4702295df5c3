/*
 * Drives enemies, heroes, buffs, arrows, bubbles and object pools through short scenes and
 * compares the results with figures worked out by hand. Most scenes apply buffs or hits to the
 * fixture's enemy, let game time run with pass, then read hit points, attributes, positions or
 * tree states. Time matters throughout, because buffs tick, expire and get removed in steps, so
 * the order of adding, passing and reading is part of what each test checks. Several scenes reuse
 * pooled objects on purpose, to show that nothing from an earlier life leaks into the next. The
 * last test works on a pool set of its own, without the fixture.
 */
#include "core/event_bus.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "skills/buffs/enemy_buffs.h"
#include "skills/buffs/hero_buffs.h"
#include "skills/fight_ground.h"
#include "skills/motion/enemy_random_move.h"
#include "skills/motion/fire_out_flights.h"
#include "skills/skills_test.h"
#include "skills/units/behavior_skills.h"
#include "skills/units/enemy_query_system.h"
#include "skills/units/enemy_text_bubble.h"
#include "skills/units/fire_out.h"
#include "skills/units/hero_enemy_dead_monitor.h"
#include "skills/units/progress_bars.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Type = EnemyBuffType;
using Field = EnemyAttributeField;
using State = BehaviorTree::State;

// Gives each test two heroes with the IDs 2 and 3 and one enemy. Hits and buffs come from the
// first hero unless a test names another caster, so ally stands for "somebody else" wherever
// casters must be told apart.
class UnitsTest : public SkillsTest {
protected:
    // Data can't be deduced from the arguments, so callers name the buff class and may pass its
    // data as a braced list. Returns what AddBuff says about whether the buff was accepted.
    template <class Kind>
    bool add(Type type, const typename Kind::Data& data, Handle<IEnemyBuffProvider> caster = nullptr) {
        // The row is read at each call, so a test changes the cooldown or refresh rules for later
        // buffs by assigning to row first.
        return enemy->BuffSet().AddBuff<Kind>(data, caster ? caster : hero, rowOf(row), type);
    }
    void hit(int damage, float coefficient = 1, DamageShowType type = DamageShowType::Normal) {
        enemy->Damage(damage, coefficient, kWhite, hero, type);
    }
    // The hit points after each of so many seconds.
    std::vector<int> hpOver(int seconds) {
        // Samples once a second, after that second has passed, so the first entry already includes
        // the ticks of second one.
        std::vector<int> hp;
        for (int i = 0; i < seconds; ++i) {
            pass(1);
            hp.push_back(enemy->HP());
        }
        return hp;
    }
    void renewEnemy(const EnemyConfig& config = plainEnemy()) {
        // The old enemy dies without a killer, so no hero is credited. Handles to the old enemy
        // that a test copied before this call don't follow to the new one.
        enemy->Die(true, nullptr);
        enemy = spawnEnemy({}, config);
    }
    // Reaches only the tree on the unit's own object. A hero's other trees are found through
    // BehaviorSkills.
    static BehaviorTree& treeOf(const Handle<Component>& unit) { return *unit->gameObject().get<BehaviorTree>(); }
    void startFight(Hero& fighter) {
        for (const auto& host : fighter.BehaviorSkills()) host->StartFight(fighter, ground);
    }

    EnemyBuffConfig row{.Id = 1};
    FightGround ground;
    Handle<Hero> hero = spawnHero(2);
    Handle<Hero> ally = spawnHero(3);
    Handle<Enemy> enemy = spawnEnemy();
};

TEST_F(UnitsTest, DamageGoesThroughCoefficientModifierAndResistance) {
    // The figures fit rounding up before resistance and rounding halves to even after it: 10 x
    // 1.25 x 1.5 = 18.75 becomes 19, half of that is 9.5 and becomes 10, while half of 5 is 2.5
    // and becomes 2. A modifier below -1 or a resistance above 1 stops at no damage instead of
    // healing. The last case gives 61 because 50 x 1.2f lies just above 60 as a float.
    const struct {
        int damage;
        float coefficient, modifier, resistance;
        int dealt;
    } cases[] = {{10, 1.25f, 0.5f, 0, 19}, {10, 1.25f, 0.5f, 0.5f, 10}, {5, 1, 0, 0.5f, 2},
                 {10, 1, -3, 0, 0},        {10, 1, 0, -0.5f, 15},       {10, 1, 0, 2, 0},
                 {10, 1.1f, 0, 0, 11},     {50, 1.2f, 0, 0, 61}};
    for (const auto& c : cases) {
        EnemyConfig config = plainEnemy();
        config.AttributeResitance = {{AttackAttributeType::Fire, c.resistance}};
        renewEnemy(config);
        add<EnemyAttributeBuff>(Type::Vulnerable, {9, Field::DamageModify, c.modifier});
        hit(c.damage, c.coefficient);
        EXPECT_EQ(100 - enemy->HP(), c.dealt) << c.damage << " x " << c.coefficient;
    }
}

TEST_F(UnitsTest, ResistancesScaleWearDownAndKeepTheFirstOfTwo) {
    EnemyConfig config = plainEnemy();
    config.AttributeResitance = {
        {AttackAttributeType::Fire, 0.25f}, {AttackAttributeType::Fire, 1}, {AttackAttributeType::Dark, -0.5f}};
    config.BuffResistance = {{Type::Stun, 0.5f, 0.2f}};
    renewEnemy(config);
    // The second Fire entry is reported and dropped. Were it to win, the scaled value below would
    // be 2 instead of 0.5.
    EXPECT_THAT(takeErrors(), ElementsAre("Duplicated enemy attribute resistance config for id 7"));
    // The first map scales resistances above zero and the second those below: Fire becomes 0.25 x
    // 2 = 0.5 and Dark -0.5 x 3 = -1.5. The two nines would show up if the maps were mixed up.
    enemy->SetAttributeResistanceRatio({{1, 2}, {21, 9}}, {{1, 9}, {21, 3}});
    EXPECT_EQ(enemy->ResistanceSet().GetResistance(AttackAttributeType::Fire), 0.5f);
    EXPECT_EQ(enemy->ResistanceSet().GetResistance(AttackAttributeType::Dark), -1.5f);
    // Each stun that is resisted lowers the resistance by 0.2, from 0.5 through 0.3 and 0.1 down
    // to 0, where it stays. Four seconds thus shrink to 2, 2.8 and 3.6, and then no longer shrink.
    for (const float expected : {2.0f, 2.8f, 3.6f, 4.0f, 4.0f}) {
        float duration = 4;
        enemy->ResistanceSet().BuffResistant(Type::Stun, duration);
        EXPECT_FLOAT_EQ(duration, expected);
    }
}

TEST_F(UnitsTest, DamageOverTimeTicksAndMerges) {
    // The damage in DotData is the total over the duration, dealt in duration / interval ticks: 10
    // over 4 ticks is 2.5, rounded up to 3. Of competing buffs the highest damage per second
    // counts, here 5 against 1 and 4. A stack adds 5 to the total at most twice, so four
    // applications make 10 + 2 x 5 = 20, or 10 a tick. An interval shorter than a frame loses
    // ticks: four of the eight are dealt.
    const struct {
        const char* name;
        std::vector<DotData> applications;
        std::vector<int> hp;
    } cases[] = {
        {"each tick rounds up", {{4, 1, 10}}, {97, 94, 91, 88, 88}},
        {"the faster one wins", {{4, 1, 4}, {2, 1, 10}, {5, 1, 20}}, {95, 90, 90, 90, 90}},
        {"stacks up to its cap",
         {{2, 1, 10, 2, 5}, {2, 1, 10, 2, 5}, {2, 1, 10, 2, 5}, {2, 1, 10, 2, 5}},
         {90, 80, 80, 80, 80}},
        {"one tick a frame", {{1, 0.125f, 8}}, {96, 96, 96, 96, 96}},
        {"no duration", {{0, 0.25f, 10}, {0, 0.25f, 10}}, {100, 100, 100, 100, 100}},
        {"endless", {{-1, 1, 10}}, {100, 100, 100, 100, 100}},
        {"no interval", {{4, 0, 10}}, {100, 100, 100, 100, 100}},
    };
    for (const auto& c : cases) {
        renewEnemy();
        for (const DotData& data : c.applications) add<EnemyDotBuff>(Type::Poison, data);
        EXPECT_EQ(hpOver(5), c.hp) << c.name;
    }
    // Unlike the endless EnemyDotBuff above, this class deals its full 10 at each interval. The
    // enemy can be used as it is because the last case left it at 100.
    add<EnemyAlwaysDotBuff>(Type::Bleed, {-1, 2, 10});
    EXPECT_THAT(hpOver(4), ElementsAre(100, 90, 90, 80));
}

TEST_F(UnitsTest, AttributeBuffsMergeAndGiveTheirValueBack) {
    // The first application gives 0.25 and each further one adds 0.5, at most twice: 0.25 + 2 x
    // 0.5 = 1.25. The fourth application, with other numbers, finds the cap reached and changes
    // neither sum nor duration.
    const AttributeBuffData<Field> stacking{1, Field::SpeedSlowDown, 0.25f, 2, 0.5f};
    // In the second case the negative value doesn't lower the sum, yet its longer duration is
    // taken over. In the third, data for another field leaves both the value and the duration of
    // the running buff alone.
    const struct {
        std::vector<AttributeBuffData<Field>> applications;
        float sum, duration;
    } cases[] = {
        {{{1, Field::SpeedSlowDown, 0.5f}, {2, Field::SpeedSlowDown, 0.75f}}, 0.75f, 2},
        {{{1, Field::SpeedSlowDown, 0.5f}, {2, Field::SpeedSlowDown, -0.75f}}, 0.5f, 2},
        {{{1, Field::SpeedSlowDown, 0.5f}, {2, Field::AttackModify, 3}}, 0.5f, 1},
        {{stacking, stacking, stacking, {2, Field::SpeedSlowDown, 0, 2, 1}}, 1.25f, 1},
    };
    for (const auto& c : cases) {
        for (const auto& data : c.applications) add<EnemyAttributeBuff>(Type::SlowDown, data);
        EXPECT_EQ(enemy->BuffSet().GetAttribute(Field::SpeedSlowDown), c.sum);
        EXPECT_EQ(enemy->BuffSet().GetBuff(Type::SlowDown, false)->Duration(), c.duration);
        // Two seconds outlast the longest buff of each case, so the shared enemy starts the next
        // one with its attributes given back.
        pass(2);
        EXPECT_EQ(enemy->SpeedRate(), 1);
    }
    add<EnemyAttributeBuff>(Type::SlowDown, {1, Field::SpeedSlowDown, 1});
    add<EnemyAttributeBuff>(Type::Numb, {1, Field::SpeedDecelerate, 0.5f});
    add<EnemyAttributeBuff>(Type::ReducedEnemyAttack, {1, Field::AttackModify, -0.75f});
    EXPECT_EQ(enemy->SpeedRate(), 0.25f);
    EXPECT_EQ(enemy->Attack(), 2);
}

TEST_F(UnitsTest, AShieldTakesWholeHitsUntilItsNextStepAndAMarkFavoursItsHeroes) {
    // The hit of 60 leaves 40 of the 100. The swallow that follows is still taken whole, and the
    // used-up shield goes only with the next step, hence the short pass before the marks.
    add<EnemyShieldBuff>(Type::Shield, {-1, 100});
    hit(60);
    hit(0, 1, DamageShowType::Swallow);
    EXPECT_EQ(enemy->HP(), 100);
    pass(0.25f);

    // Only the hero with ID 3 gains from the mark, and the second mark with its empty list gives
    // nobody a bonus. The three hits therefore cost 10 + 10 + 20 = 40, the last being the ally's
    // doubled one.
    add<AssignHeroAttributeBuff>(Type::AssignHeroVulnerable, {9, 1, {3}});
    add<AssignHeroAttributeBuff>(Type::AssignHeroVulnerable, {9, 0.5f, {}});
    hit(10);
    enemy->Damage(10, 1, kWhite, nullptr, DamageShowType::Normal);
    enemy->Damage(10, 1, kWhite, ally, DamageShowType::Normal);
    EXPECT_EQ(enemy->HP(), 60);
    // Without a shield a swallow kills even with a damage of 0, and healing afterwards doesn't
    // bring the enemy back.
    hit(0, 1, DamageShowType::Swallow);
    enemy->Heal(5, kGreen);
    EXPECT_TRUE(enemy->Dead());
}

TEST_F(UnitsTest, ABoostRaisesOthersDamageAndTakesItBackOnlyFromThoseStillThere) {
    // The cast to a reference throws if the type is held by a buff of another class, so a wrong
    // object can't pass as a number.
    const auto total = [&](Type type) {
        return dynamic_cast<EnemyDotBuff&>(*enemy->BuffSet().GetBuff(type, false)).TotalDamage();
    };
    add<EnemyDotBuff>(Type::Poison, {9, 9, 5}, ally);
    add<EnemyDotBuff>(Type::Scorch, {0.25f, 9, 40}, ally);
    add<EnemyDotBuff>(Type::Bleed, {9, 9, 5});
    // The boost comes from hero, so it raises the ally's poison from 5 to 7.5, cut to 7, and
    // passes over hero's own bleed. The second, stronger boost changes nothing while the first one
    // runs.
    add<EnemyBoostDotBuff>(Type::DotDamageAdded, {1, 0.5f});
    add<EnemyBoostDotBuff>(Type::DotDamageAdded, {1, 3});
    EXPECT_EQ(total(Type::Poison), 7);
    EXPECT_EQ(total(Type::Bleed), 5);

    pass(0.5f);
    // The boost still remembers the scorch, which it had raised by 20. When it ends it must notice
    // that this object now serves another buff, or it would take those 20 from the putrid's 30.
    add<EnemyDotBuff>(Type::Putrid, {9, 9, 30}, ally);  // the object that was the scorch
    pass(1);
    // Emptying the pool must not touch buffs in use, which the two totals below confirm.
    EnemyBuffSet::PoolSet().Clear();
    EXPECT_EQ(total(Type::Poison), 5);
    EXPECT_EQ(total(Type::Putrid), 30);
}

TEST_F(UnitsTest, KeysCoolDownRefreshAndKeepCastersAndTypesApart) {
    row.BuffCooldown = 2;
    EXPECT_TRUE(add<EnemyShieldBuff>(Type::Shield, {1, 5}));
    EXPECT_TRUE(add<EnemyShieldBuff>(Type::Shield, {9, 5}, ally));
    EXPECT_TRUE(add<EnemyDotBuff>(Type::Freeze, {1, 9, 0}, ally));
    // Caster and type form the key, and this one is held by a running shield. A buff of another
    // class can't merge into it and is refused. The cooldown plays no part yet, as it starts only
    // when a buff ends.
    EXPECT_FALSE(add<EnemyDotBuff>(Type::Shield, {1, 9, 0}));
    pass(0.5f);
    // The same class under the same key is accepted while the first freeze still runs, but without
    // RefreshTime the end stays at 1 second instead of moving to 1.5.
    EXPECT_TRUE(add<EnemyDotBuff>(Type::Freeze, {1, 9, 0}, ally));
    pass(0.5f);
    EXPECT_FALSE(enemy->BuffSet().HasBuffButExceptType(Type::Shield)) << "this row doesn't restart the timer";
    EXPECT_EQ(enemy->BuffSet().GetBuff(Type::Shield, false)->CasterID, 3);

    pass(1.75f);
    // Hero's shield ended at 1 second and its cooldown of 2 runs until 3. This try comes at 2.75
    // and fails, the one a quarter of a second later succeeds.
    EXPECT_FALSE(add<EnemyShieldBuff>(Type::Shield, {1, 5}));
    pass(0.25f);
    EXPECT_TRUE(add<EnemyShieldBuff>(Type::Shield, {1, 5}));

    // Assigning a whole new row also drops the cooldown. With RefreshTime the second bleed, added
    // at 0.75 seconds, runs until 1.75, so it is still there at 1.5. With UseHashId its caster ID
    // is no longer the ally's 3.
    row = {.UseHashId = true, .RefreshTime = true};
    add<EnemyDotBuff>(Type::Bleed, {1, 9, 0}, ally);
    pass(0.75f);
    add<EnemyDotBuff>(Type::Bleed, {1, 9, 0}, ally);
    pass(0.75f);
    ASSERT_TRUE(enemy->BuffSet().HasBuffType(Type::Bleed, false));
    EXPECT_EQ(enemy->BuffSet().GetBuff(Type::Bleed, false)->CasterID, 1879);
}

TEST_F(UnitsTest, ALethalTickEndsThePassAndTellsCastersAndKiller) {
    int heardByHero = 0, heardByAlly = 0;
    treeOf(hero).registerEvent("EnemyDeadWithBuff", [&](const TreeEvent&) { ++heardByHero; });
    treeOf(ally).registerEvent("EnemyDeadWithBuff", [&](const TreeEvent&) { ++heardByAlly; });
    row.BuffCooldown = 9;
    // The poison alone is deadly. The scorch has the enemy itself as caster, so it adds to neither
    // count: hero hears 1 as caster plus 2 as killer, for the poison and the bleed.
    add<EnemyDotBuff>(Type::Poison, {1, 1, 500});
    add<EnemyDotBuff>(Type::Bleed, {1, 1, 1}, ally);
    add<EnemyDotBuff>(Type::Scorch, {1, 1, 1}, enemy);
    pass(1);
    EXPECT_FALSE(enemy->gameObject().activeSelf());
    EXPECT_EQ(heardByHero, 3) << "once as a caster, and as the killer once for each hero's buff";
    EXPECT_EQ(heardByAlly, 1);
    // Death also wipes the cooldowns. Otherwise the 9 seconds set above would refuse this poison
    // of the same caster and type.
    EXPECT_TRUE(add<EnemyDotBuff>(Type::Poison, {1, 1, 1}));
}

TEST_F(UnitsTest, FearTakesOverFromTheWalkerAndLeadsBack) {
    enemy = startEnemy(*take("walker"), {1, 2});
    add<EnemyDreadBuff>(Type::Dread, {0.5f, 9, 9, 1});
    pass(0.25f);
    // The first fright would end at 0.5 seconds, this one lasts from 0.25 to 1.25. At 1 second the
    // enemy must therefore still be off its path.
    add<EnemyDreadBuff>(Type::Dread, {1, 9, 9, 1}, ally);
    pass(0.75f);
    EXPECT_NE(placeOf(enemy->gameObject()), "1 2");
    // The random move stays on the object until it has led the enemy back, which takes an unknown
    // time. The limit of 20 rounds, 5 seconds, keeps a failure from looping for ever.
    for (int i = 0; i < 20 && enemy->gameObject().get<EnemyRandomMove>(); ++i) pass(0.25f);
    EXPECT_EQ(placeOf(enemy->gameObject()), "1 2");
    pass(1);
    EXPECT_EQ(placeOf(enemy->gameObject()), "1 1");

    // Freed in mid-fright, without dying.
    add<EnemyDreadBuff>(Type::Dread, {9, 9, 9, 1});
    // Freeing skips both the end of the buff and the death, so the block that fear puts on the
    // walker has to be lifted here too. The next life from the pool would otherwise stand still.
    AssetManager::Instance().FreeGameObject(enemy->gameObject());
    ASSERT_EQ(startEnemy(*take("walker"), {0, 0}), enemy);
    EXPECT_EQ(enemy->gameObject().get<EnemyAIBase>()->Block, 0);
    pass(1);
    EXPECT_EQ(placeOf(enemy->gameObject()), "0 -1");
}

TEST_F(UnitsTest, BelowTheLineItHitsTheTownEveryFrameAndItsNextLifeWalksAgain) {
    int town = 0;
    // The listener sums the changes: four frames in the second at -10 each make -40, while the
    // enemy stays where it is.
    GEM().AddEvent(GameEventEnum::UiGameTotalHp, Action<int>([&](int change) { town += change; }));
    enemy = startEnemy(*take("walker"), {0, -6.1f});
    pass(1);
    EXPECT_EQ(town, -40);
    EXPECT_EQ(placeOf(enemy->gameObject()), "0 -6.1");
    enemy->Die(true, nullptr);
    ASSERT_EQ(startEnemy(*take("walker"), {0, 0}), enemy);
    pass(1);
    EXPECT_EQ(placeOf(enemy->gameObject()), "0 -1");
}

TEST_F(UnitsTest, AHeroStaysStunnedThroughGamePausesUntilItsLastStunLeaves) {
    const auto stun = [&](const Handle<Hero>& by, float seconds) {
        hero->BuffSet().AddBuff<HeroStunBuff>({seconds}, {}, by, 9, HeroBuffType::Stun);
    };
    startFight(*hero);
    stun(hero, 1);
    stun(ally, 2);
    // A further stun from the same caster doesn't prolong the ally's first, so the last stun
    // leaves after 2 seconds and not after 9. The 5 seconds of the game pause don't count towards
    // them.
    stun(ally, 9);
    setPaused(true);
    pass(5);
    setPaused(false);
    pass(1.75f);
    EXPECT_EQ(treeOf(hero).state(), State::Paused);
    pass(0.25f);
    EXPECT_EQ(treeOf(hero).state(), State::Running);

    stun(hero, -1);
    // Removal only marks the buff. It is still found right afterwards, and the tree goes on with
    // the next step.
    hero->BuffSet().RemoveBuff(HeroBuffType::Stun);
    EXPECT_TRUE(hero->BuffSet().HasBuffType(HeroBuffType::Stun));
    pass(0.25f);
    EXPECT_EQ(treeOf(hero).state(), State::Running);

    stun(hero, 1);
    stun(ally, 2);
    // Clear, by contrast, ends both stuns at once, and the tree runs again without any time
    // passing.
    hero->Clear();
    EXPECT_EQ(treeOf(hero).state(), State::Running);
}

TEST_F(UnitsTest, AHeroTellsEachOfItsTreesOfItsKillsAndAGlobalCasterIsKnownByItsObject) {
    std::string heard;
    for (std::size_t i = 0; i < hero->BehaviorSkills().size(); ++i) {
        // The index is captured by value, since the handlers run after the loop. The text then
        // shows which tree heard the event, and in which order.
        hero->BehaviorSkills()[i]->Behavior()->registerEvent("EnemyDead", [&heard, i](const TreeEvent& event) {
            heard += fmt::format("{}: {}, ", i, textOf(std::any_cast<Vec2>(event[0])));
        });
    }
    enemy->gameObject().setPosition(Vec3(2.5f, -3, 1));
    hero->OnCausedDeath(*enemy);
    EXPECT_EQ(heard, "0: 2.5 -3, 1: 2.5 -3, ");

    hero->BuffSet().AddBuff<HeroAttributeBuff>({1, HeroAttributeField::AttackDamageAddedValue, 4}, {}, hero, 0,
                                               HeroBuffType::Rage);
    EXPECT_EQ(hero->GetFinalAttackDamage(2), 64);

    const Handle<HeroGlobal> global = GameObject::create("global")->add<HeroGlobal>();
    global->Initialize(rowOf(HeroConfig{.Id = 5, .AttackAttribute = 21}));
    EXPECT_EQ(global->GetEnemyBuffCasterID({}), 5);
    // With UseHashId the ID comes from the object instead of the config, so two global casters
    // sharing a config row stay apart.
    EXPECT_EQ(global->GetEnemyBuffCasterID({.UseHashId = true}), global->gameObject().instanceId());
    EXPECT_EQ(global->GetHeroBuffCasterID(), 5);
    EXPECT_EQ(global->AttackAttributeType(), AttackAttributeType::Dark);
    EXPECT_EQ(global->AttackDamageBoostRate() + global->MaxLevelDamage(), 0);
}

TEST_F(UnitsTest, AMonitorNotesEveryDeathAndCountsOnlyItsOwnKills) {
    const auto monitor = hero->gameObject().get<HeroEnemyDeadMonitor>();
    // Beside a Hero, a global caster's kills are not the monitor's own.
    const Handle<HeroGlobal> global = hero->gameObject().add<HeroGlobal>();
    int heard = 0;
    treeOf(hero).registerEvent("OnEnemyDeadInCircle", [&](const TreeEvent&) { ++heard; });
    for (const Handle<IAttacker>& killer :
         {Handle<IAttacker>(hero), Handle<IAttacker>(global), Handle<IAttacker>(ally), Handle<IAttacker>()}) {
        // The event is sent by hand, without killing anybody, so one enemy can serve for four
        // deaths. The last killer is null, and that death is still noted.
        GEM().OnEvent(GameEventEnum::EnemyDeadEvent, enemy, killer);
    }
    EXPECT_EQ(monitor->KillEnemyCount, 1);
    EXPECT_EQ(monitor->EnemyDeadPositions->size(), 4u);
    EXPECT_EQ(heard, 4);
}

TEST_F(UnitsTest, AQuerySeesAtMost128Colliders) {
    struct Area : IEnemyQueryRequester, ICircleParamProvider {
        std::vector<Handle<Enemy>> found;
        float radius = 1;
        std::vector<Handle<Enemy>>& QueryResultReceiver() override { return found; }
        Vec3 QueryCenter() const override { return Vec3(0); }
        float QueryRadius() const override { return radius; }
    } area;
    // Only the component goes, not its object. The 131 colliders exceed the 128 a query sees, and
    // one of those seen has no Enemy any more, which leaves 127.
    enemy->destroyNow();  // its collider stays, like that of an enemy of the running battle
    for (int i = 0; i < 130; ++i) spawnEnemy();
    EnemyQuerySystem system(layerOf("Enemy"));
    system.Query(area);
    EXPECT_EQ(area.found.size(), 127u);
    area.radius = 0;
    // The same list is handed in again still filled, so the query must clear it even when nothing
    // is in range.
    system.Query(area);
    EXPECT_TRUE(area.found.empty());
}

TEST_F(UnitsTest, ATriggerKeepsAnEntryForEachColliderOfAnEnemyInside) {
    const Handle<FireOutTriggerEnter2D> trigger = take("arrow")->get<FireOutTriggerEnter2D>();
    const Handle<Enemy> gone = spawnEnemy();
    const Handle<Collider2D> rock = GameObject::create("rock")->add<CircleCollider2D>();
    for (const auto& unit : {enemy, gone, enemy}) trigger->onTriggerEnter(*unit->gameObject().get<Collider2D>());
    gone->gameObject().destroyNow();

    // The rock has no Enemy, and the entry of the destroyed one no longer leads to a living unit.
    // The two must not be taken for a match, or this exit would remove an entry.
    trigger->onTriggerExit(*rock);
    EXPECT_EQ(trigger->Enemies.size(), 3u) << "a collider without an Enemy leaves, and changes nothing";
    // One exit removes one entry, the earliest of that enemy, and keeps the order of the rest. The
    // enemy counts as inside until its second entry goes.
    trigger->onTriggerExit(*enemy->gameObject().get<Collider2D>());
    EXPECT_TRUE(trigger->Enemies == std::vector<Handle<Enemy>>({gone, enemy})) << "the first of two is gone";
    trigger->gameObject().setActive(false);
    EXPECT_TRUE(trigger->Enemies.empty());
}

TEST_F(UnitsTest, BubblesFitTheirTextFollowCloseAndAreUsedAgain) {
    EnemyConfig talker = plainEnemy();
    talker.AppearBubble = "Boo!";
    renewEnemy(talker);
    const auto bubble = world().findComponent<EnemyTextBubble>();
    const auto box = bubble->gameObject().find<SpriteRenderer>("Box");
    const float narrow = box->size().x;
    enemy->gameObject().setPosition(Vec2(2, 0));
    pass(1);
    EXPECT_EQ(bubble->gameObject().position().x, 2);
    enemy->Die(true, nullptr);
    pass(0.25f);
    EXPECT_FALSE(EnemyTextBubble::HasActiveBubble());

    EnemyTextBubble::Create("Something rather longer", Vec3(0), 1);
    // The box found on the first bubble is measured again, which works because the second bubble
    // is the same object taken from the pool.
    EXPECT_GT(box->size().x, narrow);
    pass(1.25f);
    EXPECT_FALSE(EnemyTextBubble::HasActiveBubble());

    // This releases the pooled bubble as well, so Create has to manage without the object it used
    // before.
    AssetManager::Instance().ReleaseAll();
    EnemyTextBubble::Create("In the next scene", Vec3(0), 9);
    EXPECT_TRUE(EnemyTextBubble::HasActiveBubble());
    GEM().OnEvent(GameEventEnum::GameRevivedEvent);
    EXPECT_FALSE(EnemyTextBubble::HasActiveBubble());
}

TEST_F(UnitsTest, AProgressBarShowsOnlyWhilePartlyFull) {
    const auto bar = take("bar")->get<ProgressBar>();
    for (const auto& [value, shown] : {std::pair{0.0f, false}, {0.5f, true}, {1.0f, false}}) {
        bar->SetValue(value);
        // The bar is read one step after the value is set, and is hidden at both ends of the
        // range.
        pass(0.25f);
        EXPECT_EQ(bar->SrProgress->enabled(), shown) << value;
    }
}

TEST_F(UnitsTest, AWholeFightFromTreeFiles) {
    // The fixture's enemy would otherwise be a second target for the archers.
    enemy->Die(true, nullptr);
    layBoard();
    EnemyConfig fireproof = plainEnemy();
    fireproof.AttributeResitance = {{AttackAttributeType::Fire, 0.5f}};
    fireproof.BuffResistance = {{Type::SlowDown, 0.5f}};
    hero->gameObject().setPosition(Vec2(2, -4));
    ally->gameObject().setPosition(Vec2(2, -4));
    startFight(*hero);
    startFight(*ally);

    // The second round has the same enemy and the same arrow from the pool, but another archer.
    std::set<int> objects;
    for (const Handle<Hero>& archer : {hero, ally}) {
        enemy = startEnemy(*take("walker"), {}, fireproof);
        enemy->SetMaxHp(50);
        ASSERT_TRUE(enemy->InitMove({}, 3, 0));
        EXPECT_EQ(placeOf(enemy->gameObject()), "2 4");
        Variables& aim = treeOf(archer).variables();
        // Resets the aim so that a direction left from earlier can't pass for a new one. The enemy
        // starts 8 units away and comes into range within the next 2 seconds.
        aim.setValue("direction", Vec2(0));
        pass(0.25f);
        EXPECT_EQ(*aim.find<Vec2>("direction"), Vec2(0)) << "out of range";
        pass(1.75f);
        ASSERT_EQ(*aim.find<Vec2>("direction"), Vec2(0, 1));

        const Handle<GameObject> arrow = take("arrow");
        arrow->setPosition(archer->gameObject().position());
        arrow->get<FireOut>()->Init(archer);
        arrow->get<FireOutAutoMove>()->Velocity = *aim.find<Vec2>("direction") * 3.0f;
        objects.insert({arrow->instanceId(), enemy->UniqueID()});

        // Puts everything that moves or ages into one text, so a single comparison shows whether
        // anything went on during a pause.
        const auto scene = [&] {
            return fmt::format("{}, {}, {} hp, {}", placeOf(*arrow), placeOf(enemy->gameObject()), enemy->HP(),
                               *treeOf(enemy).variables().find<float>("age"));
        };
        const auto expectStillWhilePaused = [&] {
            const std::string before = scene();
            setPaused(true);
            pass(5);
            EXPECT_EQ(scene(), before);
            setPaused(false);
        };
        // In 1 second the arrow flies 3 units up from -4 to -1, while the enemy walks from 2 down
        // to 1. The age of 3 is the 2 seconds of approach plus this one.
        pass(1);
        EXPECT_EQ(scene(), "2 -1, 2 1, 50 hp, 3");
        expectStillWhilePaused();

        pass(0.75f);
        EXPECT_FALSE(arrow->activeSelf());
        EXPECT_EQ(enemy->HP(), 35) << "half of 30";
        EXPECT_EQ(enemy->Speed(), 0.5f);
        expectStillWhilePaused();

        const float struckAt = enemy->gameObject().position().y;
        EXPECT_THAT(hpOver(2), ElementsAre(25, 15));
        EXPECT_EQ(enemy->Speed(), 1) << "it resists half of the slow";
        // One quarter-second frame at half speed instead of full speed changes the way by 0.125,
        // which the tolerance of 0.13 just admits.
        EXPECT_NEAR(struckAt - enemy->gameObject().position().y, 1.5f, 0.13f) << "a slow walk, and one blink";
        EXPECT_THAT(hpOver(2), ElementsAre(5, 0));
        EXPECT_EQ(treeOf(enemy).state(), State::Stopped);
        pass(0.5f);
        EXPECT_EQ(archer->GetFinalAttackDamage(1), 31) << "its other tree heard of the death";
    }
    // The ally's kill in the second round must not raise hero's damage again.
    EXPECT_EQ(hero->GetFinalAttackDamage(1), 31);
    EXPECT_EQ(objects.size(), 2u);
}

// -- Pools

struct Counted : IReusable {
    void OnActive() override { calls += "active "; }
    void OnRecycle() override { calls += "recycle "; }
    void Destroy() override { ++*destroyed; }

    std::string calls;
    // Must be set on any object that is still pooled when the set is cleared, because Destroy
    // writes through it without a check.
    int* destroyed = nullptr;
};
struct DerivedCounted : Counted {};

TEST(ObjectPoolTest, KeepsEachExactClassLastInFirstOut) {
    ObjectPoolSet pools;
    int destroyed = 0;
    auto first = pools.Get<Counted>();
    auto second = pools.Get<Counted>();
    first->destroyed = &destroyed;
    pools.Recycle(std::move(first));
    pools.Recycle(std::move(second));
    // The object recycled last comes back first, so this is the second one. It is dropped at the
    // end of the statement and never returns to the pool, which leaves only first there for Clear
    // to destroy.
    EXPECT_EQ(pools.Get<Counted>()->calls, "active recycle active ");

    std::unique_ptr<IReusable> derived = std::make_unique<DerivedCounted>();
    // A pool refuses an object of a derived class and leaves the caller's pointer filled, so it
    // can still be handed to the set, which picks the pool by the real class.
    pools.GetPool<Counted>().Recycle(std::move(derived));
    ASSERT_TRUE(derived);
    pools.Recycle(std::move(derived));
    EXPECT_EQ(pools.Get<DerivedCounted>()->calls, "recycle active ");
    // The derived pool is empty again by now, so this object is new and has no recycle in its
    // history.
    EXPECT_EQ(pools.Get<DerivedCounted>()->calls, "active ");

    pools.Clear();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(pools.GetPool<Counted>().GetCount(), 0);
    EXPECT_THAT([&] { pools.GetPool<Board>(); }, testing::ThrowsMessage<Error>(HasSubstr("ObjectPool Type:Board.")));
    EXPECT_EQ(pools.Pools().size(), 2u);
}

}  // namespace
}  // namespace game
