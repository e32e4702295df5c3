/*
 * Runs the tasks that skill trees are built from, on a small hand-made battle, and compares what
 * they leave behind with text written beside them. A row of a table goes through check(), which
 * has start() rebuild the stage, wrap the row's XML in a sequence and play it, then lets frames
 * pass and reads the outcome. Outcomes are read back by name, from the tree's variables or from
 * the objects of the stage, so a row can state in one string all that it expects. The stage and
 * the tree are members that start() replaces, so facts describe the latest start. The closing
 * tests turn to the task registry itself, for names, fields, defaults and behavior without input.
 */
#include "battle/skill_parts/fire_out_movers.h"
#include "battle/skill_parts/skill_status_bar.h"
#include "core/event_bus.h"
#include "engine/base/strings.h"
#include "engine/behavior/tree_asset.h"
#include "engine/behavior/tree_registry.h"
#include "engine/physics/collider.h"
#include "skills/buffs/enemy_buffs.h"
#include "skills/motion/enemy_ai_base.h"
#include "skills/motion/fire_out_paths.h"
#include "skills/skills_test.h"
#include "skills/units/enemy_text_bubble.h"
#include "skills/units/fire_out.h"
#include "skills/units/progress_bars.h"

namespace game {
namespace {

using enum TaskStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using Enemies = ListRef<Handle<Enemy>>;
using Heroes = ListRef<Handle<Hero>>;

// Each case runs its tasks in a sequence, on a fresh stage:
//
//   H  a hero at (0, 0)           A  a walker that stands at (3, 4) with 100 hit points
//   G  another hero at (9, 9)     B  a boss at (-1, 0) with 40 of 90, immune to stuns
//   P  H's projectile at (0, 5)   Q  A's projectile     N  an object with nothing on it
struct TaskCase {
    // Key into `objects` for the object that carries the tree. It decides who acts: on P the tasks
    // act for the hero H, on Q for the enemy A, and on N for nobody.
    char on;
    // Children of the sequence, as XML. `$name` refers to a variable declared in kVariables.
    std::string tasks;
    // Running stands for a tree that has given no result by the end of `seconds`, which includes
    // one that was stopped on the way.
    TaskStatus result;
    // A name with a dot goes to fact(), any other to variable(). An empty string skips the
    // comparison, so it doesn't claim that nothing changed.
    std::string facts = "";  // "name=value; ..." of variables, and of what `fact` knows
    // The default is one frame. Other values should be multiples of a quarter, since pass() rounds
    // to whole frames.
    float seconds = 0.25f;
};

// Numbers start at -7, which no task writes by itself, so a result of 0 can be told from a
// variable that was left alone. A lone -7 fills all parts of a vector. Unit and object variables
// start empty; start() fills those that name something on the stage, while `enemy`, `hero`,
// `object`, `enemies` and `heroes` stay empty as places for output.
constexpr const char* kVariables = R"(<variables>
    <SharedFloat name="f" value="-7"/> <SharedFloat name="g" value="-7"/> <SharedInt name="i" value="-7"/>
    <SharedBool name="ok"/> <SharedVector2 name="v" value="-7"/> <SharedVector3 name="w" value="-7"/>
    <SharedEnemy name="A"/> <SharedEnemy name="B"/> <SharedEnemy name="enemy"/> <SharedHero name="H"/>
    <SharedHero name="G"/> <SharedHero name="hero"/> <SharedFireOut name="P"/> <SharedGameObject name="object"/>
    <SharedGameObject name="objectA"/> <SharedGameObject name="objectH"/>
    <SharedEnemyList name="ABA"/> <SharedEnemyList name="enemies"/> <SharedHeroList name="HGH"/>
    <SharedHeroList name="heroes"/> <SharedVector2List name="points" value="1 2, 3 4"/>
    <SharedProgressBar name="bar"/> <SharedSkillStatusBar name="icons"/>
</variables>)";

class TasksTest : public SkillsTest {
protected:
    // Builds the stage anew for each start, because cases hurt, move, recycle and even kill their
    // units. The release comes first, so that it can't reach the units taken below it.
    void stage() {
        AssetManager::Instance().ReleaseAll();
        EnemyConfig boss = plainEnemy();
        // Type 2 is what makes IsEnemyBoss accept B, where the plain enemy A is refused.
        boss.Type = 2;
        boss.Hp = 90;
        // Full resistance: a stun given to A and B together is expected to show up on A alone.
        boss.BuffResistance = {{EnemyBuffType::Stun, 1}};
        // The ids matter: buffs name their caster by id, so H's read "by 2", and the list '3, 4'
        // in a task picks out G but not H.
        h = spawnHero(2);
        g = spawnHero(3, {9, 9});
        a = startEnemy(*take("walker"), {3, 4});
        // Without speed A keeps its place, so distances to (3, 4) hold however long a case runs,
        // unless something pushes it.
        a->SetInitialSpeed(0);
        b = spawnEnemy({-1, 0}, boss);
        // Takes B from 90 to 40, which lets cases tell current from maximum hit points and leaves
        // room to heal. No attacker is given.
        b->Damage(50, 1, kWhite, nullptr, DamageShowType::Normal);
        // P, Q and N begin as three copies of one template and become different below.
        objects = {{'H', h->gameObject()}, {'G', g->gameObject()}, {'A', a->gameObject()}, {'B', b->gameObject()},
                   {'P', take("shot")},    {'Q', take("shot")},    {'N', take("shot")}};
        // Names equal the keys, so a list of units reads as a word such as "ABA" in the facts.
        for (const auto& [name, object] : objects) object->setName({name});
        // With its projectile component gone, N has no owner from whom a task could get a hero or
        // an enemy.
        objects['N']->get<FireOut>()->destroyNow();
        // A as the owner makes this an enemy's projectile: tasks that need a hero fail on it, and
        // buffs it gives read "by 7", the id of plainEnemy().
        objects['Q']->get<FireOut>()->Init(a);

        GameObject& shot = *objects['P'];
        shot.setPosition(Vec2(0, 5));
        shot.get<FireOut>()->Init(h);
        // The child that name searches should find. Nothing on P is called "Wing", the name used
        // for searches that must fail.
        GameObject::create("Tail", shot);
        // The movers are added after Init(). The zero velocity keeps P at (0, 5) until a case sets
        // one, and the odd offset of 0.1 lets a case prove that an offset was left as it was.
        for (const char* part :
             {"<FireOutAutoMove _velocity='0 0'/>", "<FireOutPingPongMove/>", "<FireOutMoveToTarget/>",
              "<FireOutProjecticalMove MoveSpeed='5'/>", "<FireOutTriggerEnter2D/>",
              "<BoxCollider2D size='1 2' offset='0.1 0' isTrigger='true'/>"}) {
            attach(shot, part);
        }
    }

    // Sets up a stage and starts the tasks on the object `on`, without running a frame. That gap
    // lets a test send events, switch loading to async or reset the tree before the first task
    // runs.
    void start(char on, const std::string& tasks) {
        stage();
        tree = objects.at(on)->add<BehaviorTree>();
        // The asset comes before the values, since it declares the variables that setValue()
        // fills, and play() comes last, so that the first task already sees them.
        tree->setAsset(TreeAsset::parse(fmt::format("<tree>{}<Sequence>{}</Sequence></tree>", kVariables, tasks)));
        // The type inside each value has to match the declared variable: P is handed over as its
        // FireOut component, objectA as a game object. The lists are made anew at each start, so a
        // case may change them in place, and their repeated first member shows how a task treats
        // duplicates.
        const std::pair<const char*, std::any> values[] = {{"A", a},
                                                           {"B", b},
                                                           {"H", h},
                                                           {"G", g},
                                                           {"P", objects['P']->get<FireOut>()},
                                                           {"objectA", objects['A']},
                                                           {"objectH", objects['H']},
                                                           {"ABA", Enemies({a, b, a})},
                                                           {"HGH", Heroes({h, g, h})}};
        for (const auto& [name, value] : values) tree->variables().setValue(name, value);
        tree->play();
    }

    // Runs the cases one after another, each on its own stage. Static data is not part of the
    // stage, so what layBoard() sets lasts from one case to the next.
    void check(const std::vector<TaskCase>& cases) {
        for (const TaskCase& c : cases) {
            // Puts the XML of the case into failure messages, as all rows share the expectations
            // below.
            SCOPED_TRACE(c.tasks);
            start(c.on, c.tasks);
            pass(c.seconds);
            EXPECT_EQ(tree->result().value_or(Running), c.result);
            expectFacts(c.facts);
            // No case may log an error, even one that expects Failure. Taking the errors here also
            // keeps them out of the next case.
            EXPECT_THAT(takeErrors(), ElementsAre());
        }
    }

    // Splits at a semicolon followed by a space, so a value may hold commas and spaces:
    // "A.buffs=Stun 2s by 2,; ok=true" gives two facts. The whole "name=value" text is compared,
    // so a mismatch shows the name along with both values.
    void expectFacts(const std::string& facts) {
        if (facts.empty()) return;
        for (const std::string& expected : split(facts, "; ")) {
            const std::string name = expected.substr(0, expected.find('='));
            EXPECT_EQ(name + "=" + (name.find('.') == std::string::npos ? variable(name) : fact(name)), expected);
        }
    }

    // An empty handle gives an empty name, so "object=" states that the variable holds nothing.
    static std::string nameOf(const Handle<Component>& unit) { return unit ? unit->gameObject().name() : ""; }
    // Keeps order and repeats, which is what lets "BA" check a sort and "AA" a duplicate.
    static std::string namesOf(const auto& units) {
        std::string names;
        for (const auto& unit : *units) names += nameOf(unit);
        return names;
    }

    // Finds the variable by trying one type after another. What is left at the end is taken to be
    // a list of points and gives its size, so facts can't ask for a variable of a further type,
    // such as `bar`, `icons` or `P`.
    std::string variable(const std::string& name) {
        const Variables& all = tree->variables();
        if (const auto* value = all.find<float>(name)) return textOf(*value);
        if (const auto* value = all.find<int>(name)) return std::to_string(*value);
        if (const auto* value = all.find<bool>(name)) return *value ? "true" : "false";
        if (const auto* value = all.find<Vec2>(name)) return textOf(*value);
        // Three numbers, with z last: "9 9 0".
        if (const auto* value = all.find<Vec3>(name)) return textOf(Vec2(*value)) + " " + textOf(value->z);
        if (const auto* value = all.find<Handle<GameObject>>(name)) return *value ? (*value)->name() : "";
        if (const auto* value = all.find<Handle<Enemy>>(name)) return nameOf(*value);
        if (const auto* value = all.find<Handle<Hero>>(name)) return nameOf(*value);
        if (const auto* value = all.find<Enemies>(name)) return namesOf(*value);
        if (const auto* value = all.find<Heroes>(name)) return namesOf(*value);
        return std::to_string((*all.find<ListRef<Vec2>>(name))->size());
    }

    // "A.hp": something about an object of the stage, or about "S", the spark effect.
    std::string fact(const std::string& name) {
        // The effect is made by the tasks and so isn't in `objects`; it is looked up by name at
        // the moment of asking. Other letters must be on the stage, or at() throws.
        const Handle<GameObject> object = name[0] == 'S' ? world().find("spark") : objects.at(name[0]);
        const std::string what = name.substr(2);
        // An object that can't be found counts as inactive, so "S.active=false" holds both for an
        // effect that was put away and for one that didn't appear.
        if (what == "active") return object && object->activeSelf() ? "true" : "false";
        if (what == "at") return placeOf(*object);
        if (what == "angle") return textOf(object->rotation());
        if (what == "scale") return textOf(Vec2(object->localScale()));
        if (what == "children") return std::to_string(object->childCount());
        if (what == "tail") return object->find("Tail")->activeSelf() ? "true" : "false";
        if (what == "hp") return std::to_string(object->get<Enemy>()->HP());
        // A count, not a flag: two stops and one release leave 1.
        if (what == "block") return std::to_string(object->get<EnemyAIBase>()->Block);
        // For coefficient 1, so a fresh hero gives 20 * 1.5 = 30. An added value of 4 gives 34,
        // not 36, which shows that it joins after the ratio.
        if (what == "damage") return textOf(object->get<Hero>()->GetFinalAttackDamage(1));
        if (what == "velocity") return textOf(object->get<FireOutAutoMove>()->Velocity);
        if (what == "range") return textOf(object->get<FireOutAutoMove>()->MaxDistance);
        if (what == "back") return textOf(object->get<FireOutPingPongMove>()->BackDistance);
        if (what == "homing") return object->get<FireOutMoveToTarget>()->Target()->name();
        // Read from the hero's own tree. The cases that ask for it therefore run their tasks on P
        // or N, so that two trees on one object can't be mixed up.
        if (what == "bullets")
            return std::to_string(*object->get<BehaviorTree>()->variables().find<int>("ShootBulletCount"));
        if (what == "fill") return textOf(object->getInChildren<ProgressBar>()->ProgressExcutator->localScale().x);
        if (what == "icons") return std::to_string(object->getInChildren<SkillStatusBar>()->CurrentEnableCount());
        // Looks through the whole world for a bubble, whatever letter stands before the dot. The x
        // of 3 is what ties it to A.
        if (what == "bubble") return textOf(world().findComponent<EnemyTextBubble>()->gameObject().position().x);
        // A misspelled fact ends the test here instead of passing unnoticed.
        if (what != "buffs") fail("no fact {}", name);
        std::string buffs;
        // Writes a buff as "Poison 5s by 2 for 11,": type, duration, caster, then the total of a
        // damaging buff or the strength of a shield. The comma closes each entry, so two buffs
        // can't run together and no buffs give an empty text.
        const auto describe = [&](EnemyBuffBase& buff) {
            buffs += fmt::format("{} {}s by {}", enumName(buff.BuffType), buff.Duration(), buff.CasterID);
            // The totals belong to the derived buffs, so the cast both picks the text to add and
            // gives access to the number.
            if (const auto* dot = dynamic_cast<EnemyDotBuff*>(&buff))
                buffs += fmt::format(" for {}", dot->TotalDamage());
            if (const auto* shield = dynamic_cast<EnemyShieldBuff*>(&buff))
                buffs += fmt::format(" of {}", shield->BuffData().Value);
            buffs += ",";
        };
        object->get<Enemy>()->BuffSet().Foreach(describe, false);
        return buffs;
    }

    // Handles to the units of the current stage, replaced by stage().
    Handle<Hero> h, g;
    Handle<Enemy> a, b;
    // All the stage's objects by their letter, including those that carry no unit.
    std::map<char, Handle<GameObject>> objects;
    // The tree under test. start() sets it, and the last test puts trees of its own here.
    Handle<BehaviorTree> tree;
};

// A poison on A that several cases begin with. Its interval of 9 is longer than its duration of 5,
// and its fractional damage of 10.2 shows the rounding: the buff reads "for 11". The stacking
// fields allow one further layer, worth 4.5.
const std::string kPoisonA =
    "<AddDotBuff BuffID='6' Enemy='$A' Duration='5' Interval='9' TotalDamage='10.2' MaxSuperpositionCount='1' "
    "SuperpositionDamage='4.5'/>";

// Who is named as the caster depends on the object: H's projectile gives "by 2", A's gives "by 7",
// and N, which acts for nobody, fails. Percentages of a shield are taken from SrcEnemy: a quarter
// of B's 90 is 22.5, kept as 22, and without that enemy the task fails. A shield of zero succeeds
// but adds no buff.
TEST_F(TasksTest, AddingBuffs) {
    // Stacking goes through the list A, B, A: the first A rises from 11 to 16, B gets its own 3,
    // and the second A finds its one layer used, so `ok` ends false although B was poisoned.
    // Attribute buffs scale damage by one plus their value: with 1, a hit of 10 takes 20. With 2
    // for heroes 3 and 4, H's hit of 1 stays 1 and G's 10 becomes 30, so A ends at 100 - 1 - 30 =
    // 69. A hero listed twice gains the added 4 once.
    check({
        {'P', kPoisonA, Success, "A.buffs=Poison 5s by 2 for 11,"},
        {'Q', kPoisonA, Success, "A.buffs=Poison 5s by 7 for 11,"},
        {'N', kPoisonA, Failure, "A.buffs="},
        {'H', "<AddDotBuff BuffID='6' Enemy='$A' Duration='5' Interval='1' TotalDamage='10' AlwaysDot='true'/>",
         Success, "A.hp=90", 1.5f},
        {'H',
         kPoisonA +
             "<SuperpositionDotBuff BuffID='6' Enemies='$ABA' Duration='1' TotalDamage='3' AddBuffSuccess='$ok'/>",
         Success, "A.buffs=Poison 5s by 2 for 16,; B.buffs=Poison 1s by 2 for 3,; ok=false"},
        {'H', "<AddAttributeBuff BuffID='9' Enemy='$B' Enemies='$ABA' Duration='2' AddBuffSuccess='$ok'/>", Success,
         "A.buffs=Stun 2s by 2,; B.buffs=; ok=true"},
        {'H',
         "<AddAttributeBuff BuffID='10' Enemy='$A' Duration='2' EffectValue='1'/><DamageEnemies Target='$A' "
         "AttackDamage='10'/>",
         Success, "A.hp=80"},
        {'H',
         "<AddAssignHeroAttributeBuff BuffID='13' Enemy='$A' Duration='2' EffectValue='2' Heros='3, 4'/>"
         "<DamageEnemies Target='$A' AttackDamage='1'/><DamageEnemies Target='$A' AttackDamage='10' "
         "IsUseInputHero='true' InputHero='$G'/>",
         Success, "A.hp=69"},
        {'H', "<AddBoostDotBuff BuffID='1' Enemy='$A' Duration='2'/><AddDreadBuff BuffID='2' Enemy='$A' Duration='3'/>",
         Success, "A.buffs=Bleed 2s by 2,Freeze 3s by 2,; A.block=1"},
        {'A',
         "<AddShieldBuff BuffID='18' Enemy='$A' Duration='2' IsPercentage='true' Percentage='0.25' SrcEnemy='$B'/>",
         Success, "A.buffs=Shield 2s by 7 of 22,"},
        {'A', "<AddShieldBuff BuffID='18' Enemy='$A' Duration='2' IsPercentage='true' Percentage='0.25'/>", Failure,
         "A.buffs="},
        {'A', "<AddShieldBuff BuffID='18' Enemy='$A' Duration='2'/>", Success, "A.buffs="},
        {'H', "<AddHeroAttributeBuff Duration='2' EffectField='AttackDamageAddedValue' EffectValue='4'/>", Success,
         "H.damage=34; G.damage=30"},
        {'A', "<AddHeroAttributeBuff Heros='$HGH' Duration='2' EffectField='AttackDamageAddedValue' EffectValue='4'/>",
         Success, "H.damage=34; G.damage=34"},
        {'H', "<AddHeroRenderBuff Duration='2' HeroNullAddSelf='false'/><HeroHasBuffType Type='Invisible'/>", Failure},
        {'H', "<AddHeroStunBuff Hero='$G' Duration='2'/><HeroHasBuffType Hero='$G' Type='Stun'/>", Success},
    });
}

// A buff id without a row is a content error. The task still succeeds, so the rest of the skill
// goes on, but it adds nothing and reports the error once, not at each run.
TEST_F(TasksTest, ATaskWithoutItsRowSaysSoOnceAndAddsNothing) {
    // Id 0 and an unknown id are reported in different words, so both are tried.
    for (const auto& [id, message] : {std::pair{0, "注意！错误！配置表没东西"}, {999, "row 999"}}) {
        start('H', fmt::format("<AddDotBuff BuffID='{}' Enemy='$A' Duration='5' AddBuffSuccess='$ok'/>", id));
        // Starts from true, so that the false expected below must have been written by the task.
        tree->variables().setValue("ok", true);
        pass(0.25f);
        // The second run repeats the mistake; the single error expected below shows that it stayed
        // quiet this time.
        tree->play();
        pass(0.25f);
        EXPECT_EQ(tree->result(), Success);
        expectFacts("A.buffs=; ok=false");
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(message)));
    }
}

// HasBuffButExpectType asks for a buff of another type than the one given: with nothing but Poison
// on A it holds for Stun and fails for Poison. A unit with one of two listed types passes
// CheckEnemyHasBuffs by default and fails with Type='All'. The selectors put failing questions
// side by side, so that a single wrong yes would turn the result.
TEST_F(TasksTest, AskingAboutAndChangingBuffs) {
    // Filtering changes the list in place: from A, B, A it keeps both A, or with Exclusive just B.
    // A longer duration is added once per mention, so A, listed twice, goes from 5 to 7 seconds,
    // while -100 removes the buff. The refresh comes after 3 seconds and the check at 7: without
    // it the poison would have ended at 5, with it the buff lasts until 8.
    check({
        {'H',
         kPoisonA + "<HasBuffType Enemy='$A' Type='Poison'/><HasBuffDistinctByID Enemy='$A' "
                    "BuffID='6'/><HasBuffButExpectType Enemy='$A' Type='Stun'/>",
         Success},
        {'H',
         kPoisonA + "<Selector><HasBuffType Type='Poison'/><HasBuffDistinctByID Enemy='$A' "
                    "BuffID='5'/><HasBuffButExpectType Enemy='$A' Type='Poison'/></Selector>",
         Failure},
        {'A',
         kPoisonA + "<CheckEnemyHasBuffs Self='true' BuffTypes='Freeze, Poison'/><CheckEnemyHasBuffs Enemy='$B' "
                    "BuffTypes='Poison' Type='All'/>",
         Success},
        {'A', kPoisonA + "<CheckEnemyHasBuffs Self='true' BuffTypes='Freeze, Poison' Type='All'/>", Failure},
        {'Q', "<CheckEnemyHasBuffs Self='true' Type='All'/>", Failure},
        {'H', kPoisonA + "<EnemiesOperationByBuffType Enemies='$ABA' BuffType='Poison'/>", Success, "ABA=AA"},
        {'H', kPoisonA + "<EnemiesOperationByBuffType Enemies='$ABA' BuffType='Poison' OperationType='Exclusive'/>",
         Success, "ABA=B"},
        {'H', kPoisonA + "<ModifyBuffDuration Enemies='$ABA' BuffType='Poison' Duration='1'/>", Success,
         "A.buffs=Poison 7s by 2 for 11,"},
        {'H', kPoisonA + "<ModifyBuffDuration Enemy='$A' BuffType='Poison' Duration='-100'/>", Success, "A.buffs="},
        {'H', kPoisonA + "<WaitTimeScale waitTime='3'/><RefreshBuffDuration Enemy='$A' BuffType='Poison'/>", Success,
         "A.buffs=Poison 5s by 2 for 11,", 7},
        {'H',
         "<AddHeroRenderBuff Duration='-1'/><RemoveHeroBuff BuffType='Invisible'/><WaitTimeScale/><HeroHasBuffType "
         "Type='Invisible'/>",
         Failure, "", 1},
        {'N', "<RemoveHeroBuff/>", Failure},
    });
}

// Results are sorted by distance, and a search that finds nothing succeeds with an empty list
// unless FailOnNoResult is set; ReturnUntilFound makes it keep running instead. A failed search
// empties the list but leaves FirstEnemy as it was.
TEST_F(TasksTest, Finding) {
    // Has to run before layBoard(): without a board, a column finds nobody, however wide it is.
    check({{'H', "<FindEnemiesInColumn ColumnWidth='99' FailOnNoResult='true'/>", Failure}});
    layBoard();
    // Column 3.5 lies at x = -4 + 3.5 * 2 = 3, where A stands, and row 1.5 at y = -3 + 1.5 * 2 =
    // 0, where B does. The row search that sorts around (2, 0) gives A first: along x, A is 1 away
    // and B 3, though in a straight line B is nearer. The trigger case flies P into A, who is
    // added behind the old entries, so ABA becomes ABAA. A failed search for "Wing" keeps the
    // stored object yet clears the stored transform.
    check({
        {'H', "<FindEnemiesInCircle Radius='6' Result='$enemies' FirstEnemy='$enemy' FirstResult='$object'/>", Success,
         "enemies=BA; enemy=B; object=B"},
        {'H', "<FindEnemiesInCircle Radius='1' Finder='$objectA' Result='$ABA'/>", Success, "ABA=A"},
        {'H', "<FindEnemiesInCircle Radius='0.5' Result='$ABA' FirstEnemy='$A'/>", Success, "ABA=; A=A"},
        {'H', "<FindEnemiesInCircle Radius='0.5' FailOnNoResult='true'/>", Failure},
        {'H', "<FindEnemiesInCircle Radius='0.5' FailOnNoResult='true' ReturnUntilFound='true'/>", Running},
        {'H', "<FindEnemiesInRectangle UseFixedCenter='true' FixedCenter='3 0' RectangleSize='2 9' Result='$enemies'/>",
         Success, "enemies=A"},
        {'H', "<FindEnemiesInColumn ColumnIndex='3.5' Result='$enemies'/>", Success, "enemies=A"},
        {'P', "<FindEnemiesInColumn ColumnIndex='2' ColumnWidth='5' Result='$enemies'/>", Success, "enemies=AB"},
        {'H', "<FindEnemiesInRow RowIndex='1.5' Result='$enemies'/>", Success, "enemies=B"},
        {'H', "<FindEnemiesInRow RowWidth='9' CustomSortCenter='true' SortCenterPosition='2 0 0' Result='$enemies'/>",
         Success, "enemies=AB"},
        {'P',
         "<FireOutVelocityOperator OperationType='Set' Velocity='3 0'/><GetTriggerEnteredEnemies Enemies='$ABA' "
         "ReturnUntilFound='true'/>"
         "<GetTriggerEnteredEnemies Enemies='$ABA' ClearList='true' FailOnNoResult='true'/>",
         Failure, "ABA=ABAA", 2},
        {'N', "<GetTriggerEnteredEnemies/>", Failure},
        {'P', "<FindGameObject transformName='Tail' storeGameObject='$object'/>", Success, "object=Tail"},
        {'P', "<FindGameObject transformName='Wing' storeGameObject='$objectA' storeTransform='$objectH'/>", Failure,
         "objectA=A; objectH="},
    });
}

// The first failing task ends a sequence, but outputs written before it remain, so one row can
// check a success and a failure together: on Q the enemy is found, then the hero's grade fails and
// `i` keeps its -7.
TEST_F(TasksTest, Getting) {
    // From H to A the direction is (3, 4) / 5 = (0.6, 0.8). The vertical case starts 5 higher,
    // above A, and so points down; a target at the start itself gives straight up. For distances
    // the game object goes before the enemy: with B and objectA both given, the answer is A's 5,
    // not B's 1. The horizontal one starts at x = 1 and B is at -1, so it is 2. Angles are
    // negative clockwise, and a zero vector gives 0.
    check({
        {'P', "<GetSelfElement OutputHero='$hero' OutputEnemy='$A'/><GetSelfGameObject OutputGameObject='$object'/>",
         Success, "hero=H; A=A; object=P"},
        {'Q', "<GetSelfElement OutputEnemy='$enemy'/><GetHeroGrade HeroGrade='$i'/>", Failure, "enemy=A; i=-7"},
        {'G', "<GetHeroGameObject HeroGameObject='$object' HeroPosition='$v'/><GetHeroGrade HeroGrade='$i'/>", Success,
         "object=G; v=9 9; i=1"},
        {'H',
         "<GetHeroExtraAttribute AttributeValue='$f'/><GetEffectDuration Duration='$g'/><GetHeroTileIndex "
         "OutputVector2='$v'/>",
         Success, "f=4; g=3; v=0 0"},
        {'H', "<GetAttackDamage AttackDamage='$f'/><GetAttackDamage AttackDamage='$g' Coeffecient='2'/>", Success,
         "f=30; g=60"},
        {'H',
         "<AddHeroAttributeBuff Duration='2' EffectField='AttackSpeedAddedValue' "
         "EffectValue='0.8'/><GetFinalAttackInterval AttackSpeedRatio='1' AttackInterval='$f'/>",
         Success, "f=0.25"},
        {'H', "<GetGlobalMaxDamage/>", Failure},
        {'H', "<GetShootDirection Target='$objectA' OutputDirection='$v'/>", Success, "v=0.6 0.8"},
        {'H', "<GetShootDirection Target='$objectA' Type='Vertical' Offset='0 5' OutputDirection='$v'/>", Success,
         "v=0 -1"},
        {'H', "<GetShootDirection Target='$objectH' OutputDirection='$v'/>", Success, "v=0 1"},
        {'H', "<GetShootDirection/>", Failure},
        {'H',
         "<GetTargetDistance Enemy='$B' EnemyGameObject='$objectA' OutputDistance='$f'/><GetTargetDistance Enemy='$B' "
         "Type='Horizontal' StartPositionOffset='1 1' OutputDistance='$g'/>",
         Success, "f=5; g=2"},
        {'H', "<GetTargetDistance TargetPosition='1 -6 0' Type='Vertical' OutputDistance='$f'/>", Success, "f=6"},
        {'N',
         "<GetSignedAngle firstVector2='0 1' secondVector2='1 0' storeResult='$f'/><GetSignedAngle secondVector2='1 0' "
         "storeResult='$g'/>",
         Success, "f=-90; g=0"},
        {'N',
         "<GetTargetHeroGameObject TargetHero='$G' OutputPosition='$w'/><GetEnemyPosition Enemy='$A' "
         "Position2='$v'/><GetHeroPosition/>",
         Failure, "w=9 9 0; v=3 4"},
        {'N',
         "<GetEnemyHealth Enemy='$B' HP='$f' MaxHp='$g'/><GetEnemyGameObject Enemy='$B' "
         "Output='$object'/><GetFireOutGameObject InputFireOut='$P' FireOutGameObject='$objectA'/>",
         Success, "f=40; g=90; object=B; objectA=P"},
        {'N', "<Repeater count='2'><CalculateEnemyMoveDistance InputEnemy='$A' OutputDistance='$f'/></Repeater>",
         Success, "f=-2", 1},
        {'P', "<GetPosition2 storeValue='$v'/><GetBoxCollider2DField targetGameObject='$objectA'/>", Failure, "v=0 5"},
    });
}

TEST_F(TasksTest, Acting) {
    // The velocity steps go (1, 2), (4, 5), (8, 15), (6, 12), (3, 4). Recycling after three hits
    // lets the frame time be added three times, -7 + 0.75 = -6.25. The swap of H and G is undone
    // by the list swap, which first drops the repeated H. A random wait between 2.1 and 2.2 ends
    // with the next frame, at 2.25. Under the slowing buff, 1.75 seconds count as 0.875, so that
    // wait of 1 is still running.
    check({
        {'H', "<DamageEnemies Target='$A' Targets='$ABA' AttackDamage='10.2' DamageCoefficient='0.5'/>", Success,
         "A.hp=82; B.hp=34; A.at=3 4", 1},
        {'P',
         "<DamageEnemies Target='$A' PushForce='1'/><DamageEnemies Target='$B' PushForce='1' "
         "DamageShowType='Swallow'/>",
         Success, "A.at=3 4.125; B.active=false", 2},
        {'Q', "<DamageEnemies Target='$B' AttackDamage='5'/>", Failure, "B.hp=40"},
        {'N',
         "<EnemyHeal TargetEnemy='$B' IsPercentage='true' Percentage='0.25'/><EnemyHeal TargetEnemy='$A' "
         "Health='5'/><EnemyHeal/>",
         Failure, "B.hp=62; A.hp=100"},
        {'Q', "<EnemyMoveSwitch/><EnemyMoveSwitch/><EnemyMoveSwitch Stop='false'/>", Success, "A.block=1"},
        // These stop their own tree, which so never finishes.
        {'A', "<EnemySuicideAction/><EnemyHeal TargetEnemy='$B' Health='5'/>", Running, "A.active=false; B.hp=40"},
        {'P',
         "<Repeater><Sequence><AddOneFrameTime InputTime='$f'/><FireOutRecycle MaxHitCount='3'/></Sequence></Repeater>",
         Running, "P.active=false; f=-6.25", 2},
        {'P',
         "<FireOutRecycle MaxHitCount='0'/><AddOneFrameTime InputTime='$f'/><FireOutRecycle MaxHitCount='0' "
         "ForcedRecycle='true'/>",
         Running, "P.active=false; f=-6.75"},
        {'P',
         "<FireOutVelocityOperator OperationType='Set' Velocity='1 2'/><FireOutVelocityOperator OperationType='Add' "
         "Velocity='3 3'/>"
         "<FireOutVelocityOperator OperationType='Multiply' Velocity='2 3'/><FireOutVelocityOperator "
         "OperationType='Subtract' Velocity='2 3'/>"
         "<FireOutVelocityOperator OperationType='Divide' Velocity='2 3'/><FireOutVelocityOperator Velocity='$v'/>",
         Success, "v=3 4"},
        {'N', "<SwapHeroLocation HeroStart='$H' HeroEnd='$G'/><SwapHerosLocation Heros='$HGH'/>", Success,
         "HGH=HG; H.at=0 0"},
        {'N',
         "<Selector><SwapHeroLocation HeroStart='$H' "
         "HeroEnd='$H'/><SwapHerosLocation/><ChangeHeroGrade/><ShowBubble/><EnemySuicideAction/></Selector>",
         Failure},
        {'Q', "<ShowBubble MessageKey='Hi'/><PlaySound SoundName='Sound/Click.mp3'/>", Success, "A.bubble=3"},
        {'N',
         "<WaitTimeScale OutPutPassedTime='$f'/><WaitTimeScale randomWait='true' randomWaitMin='2.1' "
         "randomWaitMax='2.2' OutPutPassedTime='$g'/>",
         Success, "f=1; g=2.25", 4},
        {'A',
         "<AddAttributeBuff BuffID='5' Enemy='$A' Duration='9' EffectValue='1'/><WaitByEnemySpeedRate "
         "OutPutPassedTime='$f'/>",
         Running, "f=0.875", 1.75f},
    });
}

// By default the task lasts as long as its effect. With ReturnInstantly it succeeds at once and
// the effect lives on by itself: the spark is still active at 0.75 seconds and gone at 1.5, for a
// duration of 1.
TEST_F(TasksTest, Effects) {
    // Times lie on both sides of the one-second duration. A following effect sits at its owner's
    // place plus the offset, (0, 5) + (1, 0) = (1, 5), and the variant for enemies sits on its
    // target and fails without one.
    check({
        {'N', "<PlayVFX AssetRefPath='Fight/spark' Duration='1' FixedPosition='1 2 0' Rotation='30' ScaleX='2'/>",
         Running, "S.at=1 2; S.angle=30; S.scale=2 1", 0.75f},
        {'N', "<PlayVFX Prefab='Fight/spark' Duration='1'/>", Success, "S.active=false", 1},
        {'N', "<PlayVFX Prefab='Fight/spark' Infinite='true' SyncRotation='true'/>", Running, "S.angle=180", 3},
        {'N', "<PlayVFX Prefab='Fight/spark' Duration='1' ReturnInstantly='true'/>", Success, "S.active=true", 0.75f},
        {'N', "<PlayVFX Prefab='Fight/spark' Duration='1' ReturnInstantly='true'/>", Success, "S.active=false", 1.5f},
        {'P',
         "<PlayVFX Prefab='Fight/spark' Infinite='true' FollowSelf='true' OffsetPosition='1 0' SyncRotation='true'/>",
         Running, "S.at=1 5; S.angle=90"},
        {'H', "<PlayVFXToEnemy Prefab='Fight/spark' Infinite='true' Follow='true' Target='$A'/>", Running, "S.at=3 4"},
        {'H', "<PlayVFXToEnemy Prefab='Fight/spark' Follow='true'/>", Failure, "S.active=false"},
    });
}

// An effect may still be loading when its task is stopped, or when the tree drops the task
// altogether. In both cases nobody is left to end it, so it has to be put away on arrival. It is
// marked infinite, so its duration can't be what hides it.
TEST_F(TasksTest, AnEffectThatArrivesAfterItsTaskHasEndedGoesStraightBack) {
    for (const bool taskIsGone : {false, true}) {
        start('N', "<PlayVFX Prefab='Fight/spark' ReturnInstantly='true' Infinite='true'/>");
        // Switched on after start(), which needs its templates at once, but before the first
        // frame, in which the task asks for the effect.
        AssetManager::Instance().isAsync = true;
        pass(0.25f);
        // Even with ReturnInstantly the task waits for the load, which proves that the effect is
        // still on its way when the tree is cut off below.
        EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
        taskIsGone ? tree->setAsset(nullptr) : tree->stop();
        // Time for the load to finish, so that the check is about an effect that has arrived.
        pass(2);
        expectFacts("S.active=false");
        // The manager is shared, so the next stage and the tests after this one need it back to
        // loading at once.
        AssetManager::Instance().isAsync = false;
    }
}

// Groups conditions by outcome: those that must hold stand in a sequence, and those that must not
// in a selector, where one wrong yes would make it succeed.
TEST_F(TasksTest, Conditions) {
    // Asks about B, whose 40 hit points the marks are set around.
    const auto hp = [](const char* condition, int mark) {
        return fmt::format("<EnemyHpCondition Another='$B' condition='{}' Hp='{}'/>", condition, mark);
    };
    // The marks lie on or right beside 40, so a comparison that treats equality wrongly shows; the
    // unknown condition 9 fails. In the percentage case 40 of 90 is about 0.444 and still counts
    // as equal to 0.45. With Until, an unmet condition keeps running. A is 3 from H along x, which
    // a limit of 3 still includes, and 4 along y, which it doesn't. A dead Enemy fails
    // IsEnemyValid even next to a living game object.
    check({
        {'N',
         hp("GreaterThan", 39) + hp("GreaterOrEqualTo", 40) + hp("EqualTo", 40) + hp("LessThan", 41) +
             hp("LessOrEqualTo", 40),
         Success},
        {'N',
         "<Selector>" + hp("GreaterThan", 40) + hp("GreaterOrEqualTo", 41) + hp("EqualTo", 41) + hp("LessThan", 40) +
             hp("LessOrEqualTo", 39) + hp("9", 0) + "</Selector>",
         Failure},
        {'B', "<EnemyHpCondition Self='true' condition='EqualTo' IsPercentage='true' HpPercentage='0.45'/>", Success},
        {'B', "<EnemyHpCondition Self='true' condition='LessThan' Until='true'/>", Running},
        {'N',
         "<IsEnemyBoss Enemy='$B'/><IsEnemyEqual InputEnemy='$A' CompareEnemy='$A'/><IsEnemyValid "
         "EnemyGameObject='$objectA'/>",
         Success},
        {'N',
         "<Selector><IsEnemyBoss Enemy='$A'/><IsEnemyEqual/><IsEnemyValid "
         "EnemyGameObject='$objectH'/><IsProjecticalMoveEnd/></Selector>",
         Failure},
        {'H', "<DamageEnemies Target='$B' AttackDamage='99'/><IsEnemyValid Enemy='$B' EnemyGameObject='$objectA'/>",
         Failure},
        {'H', "<CheckTargetDistance Target1='$object' Target2='$objectA' MaxDistance='3'/>", Success, "object="},
        {'H', "<CheckTargetDistance Type='yAxis' Target2='$objectA' MaxDistance='3'/>", Failure},
        {'P',
         "<FireOutVelocityOperator OperationType='Set' Velocity='3 0'/><WaitTimeScale "
         "waitTime='2'/><EnemyEnteredTrigger2D otherEnemy='$enemy'/>",
         Success, "enemy=A", 2},
    });
}

TEST_F(TasksTest, Events) {
    // Puts the task into an endless loop with a frame-time counter behind it, so `f` grows by 0.25
    // from -7 for each event that the task accepts.
    const auto listen = [&](const std::string& task) {
        start('H', "<Repeater><Sequence>" + task + "<AddOneFrameTime InputTime='$f'/></Sequence></Repeater>");
        // One frame for the task to begin listening; the events are sent after that.
        pass(0.25f);
    };
    listen("<HasBehaviorEvent BehaviorEvent='EndFight' storedValue1='$v'/>");
    // An event of another name, which must neither count nor store its value.
    tree->sendEvent("EnemyDead", {Vec2(1)});
    tree->sendEvent("EndFight", {Vec2(2)});
    // Four frames with a single step of `f`: an event is used up by the run that accepts it.
    pass(1);
    expectFacts("f=-6.75; v=2 2");

    listen("<OnEnemyDeadInCircle/>");
    // Exactly on the edge of the default radius of 1 around H, which counts as outside.
    tree->sendEvent("OnEnemyDeadInCircle", {Vec3(1, 0, 0)});
    // A value of the wrong type must not reach the sender as an exception. It is logged with the
    // event's name, and the event doesn't count.
    EXPECT_NO_THROW(tree->sendEvent("OnEnemyDeadInCircle", {"no position"}));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("OnEnemyDeadInCircle")));
    pass(1);
    expectFacts("f=-7");
    // About 0.71 away in the plane, so inside. The 9 in z plays no part.
    tree->sendEvent("OnEnemyDeadInCircle", {Vec3(0.5f, 0.5f, 9)});
    pass(1);
    expectFacts("f=-6.75");

    // Reads the kills, waits a second and then clears them, so that both states can be looked at
    // in turn.
    start('H',
          "<GetEnemyDeadKilledData YouKillCount='$i' "
          "EnemyDeadPositions='$points'/><WaitTimeScale/><ClearEnemyDeadKilledData/>");
    // The death goes through the global bus, not to the tree, and names H as the killer, so it
    // counts as a kill of the hero who asks.
    GEM().OnEvent(GameEventEnum::EnemyDeadEvent, a, Handle<IAttacker>(h));
    pass(0.25f);
    expectFacts("i=1; points=1");
    pass(1);
    // The list in `points` became empty although nothing wrote to the variable again: it shares
    // the list that the clearing task empties.
    expectFacts("points=0");
}

// The setters work on the projectile they run on unless FireOut names another. One that gets no
// projectile, as on Q without its movers, fails.
TEST_F(TasksTest, Setting) {
    // Angles are measured from a shot that points up: flying right gives -90 and down gives 180.
    // The move to H covers 5 units at speed 5, so it hasn't ended in the first frame but has after
    // 2 seconds. '(unset)' keeps the collider's old offset of (0.1, 0) while the size changes. A
    // failed search for "Wing" must not switch off P itself. A typed literal such as 'SharedInt:8'
    // gives the variable both type and value.
    check({
        {'P', "<Setter.SetFireOutVelocity Velocity='1 0'/><Setter.SetFireOutAutoMoveDistance MaxDistance='4'/>",
         Success, "P.angle=-90; P.velocity=1 0; P.range=4"},
        {'H',
         "<Setter.SetFireOutVelocity FireOut='$P' Velocity='0 -1'/><Setter.SetFireOutPingPongMove FireOut='$P' "
         "BackDistance='6'/>",
         Success, "P.angle=180; P.back=6"},
        {'Q', "<Setter.SetFireOutVelocity/>", Failure},
        {'P', "<Setter.SetFireOutMoveToTarget/><Setter.SetFireOutMoveToTarget Target='$objectA'/>", Success,
         "P.homing=A"},
        {'P', "<Setter.SetFireOutProjecticalTarget Target='$objectH'/><IsProjecticalMoveEnd/>", Failure},
        {'P',
         "<Setter.SetFireOutProjecticalTarget Target='$objectH'/><WaitTimeScale waitTime='2'/><IsProjecticalMoveEnd/>",
         Success, "P.at=0 0", 2},
        {'P', "<Setter.SetActive Find='Tail'/><Setter.SetActive Find='Wing'/>", Failure, "P.tail=false; P.active=true"},
        {'P', "<SetBoxCollider2DField storeSize='3 4' storeOffset='(unset)'/><GetBoxCollider2DField storeOffset='$v'/>",
         Success, "v=0.1 0"},
        {'P', "<SetBoxCollider2DField storeSize='3 4' storeOffset='1 1'/><GetBoxCollider2DField storeSize='$v'/>",
         Success, "v=3 4"},
        {'N',
         "<SetGameObject Input='$objectA' Store='$object'/><GetGlobalGameObject OutPutGlobalGameObject='$objectA'/>",
         Success, "object=A; objectA="},
        {'P', "<Repeater count='2'><Setter.SetShootBulletCount Count='2'/></Repeater>", Success, "H.bullets=1", 1},
        {'Q', "<Setter.SetShootBulletCount/>", Failure},
        {'N', "<Setter.SetVariable TargetHero='$objectH' VariableName='ShootBulletCount' VaraibleValue='$i'/>", Success,
         "H.bullets=-7"},
        {'N',
         "<SetBehaviorVariable TargetGameObject='$objectH' VariableName='ShootBulletCount' "
         "VariableValue='SharedInt:8'/><SetBehaviorVariable/>",
         Failure, "H.bullets=8"},
    });
}

// A missing collider is reported as a warning, which is why these cases can pass through check(),
// where an error would fail them.
TEST_F(TasksTest, ATaskWithoutTheBoxItWorksOnSaysSo) {
    std::vector<std::string> warnings;
    // The owner of the subscription to the shared log.
    const Handle<GameObject> listener = GameObject::create("listener");
    global<Log>().onMessage.add(listener, [&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Warning) warnings.push_back(text);
    });
    // The getter also has to leave its output alone, so `v` keeps both its -7.
    check({{'A', "<GetBoxCollider2DField storeSize='$v'/>", Failure, "v=-7 -7"},
           {'N', "<SetBoxCollider2DField storeSize='3 4'/>", Failure}});
    EXPECT_THAT(warnings, ElementsAre("BoxCollider2D is null", "BoxCollider2D is null"));
    // Ends the subscription before `warnings` goes out of scope, as the callback holds a reference
    // to it.
    listener->destroyNow();
}

// Outputs may be the same variable as an input, as in the division of a frame's 0.25 by 2, which
// stores 0.125 over it. An unknown operation succeeds without writing.
TEST_F(TasksTest, Arithmetic) {
    // The default conversion rounds down, so -1.5 gives -2, where Ceil gives -1; Round takes 2.5
    // to the even 2. A turn by 90 goes counterclockwise, from (1, 0) to (0, 1), and with
    // Type='Left' the other way, to (0, -1). Equal inner and outer radii of 2 take the chance out
    // of the random position: its distance from G must be 2.
    check({
        {'N',
         "<AddPercent Input='200' Ratio='0.25' Output='$f'/><AddPercent Type='Decrease' Input='200' Ratio='0.25' "
         "Output='$g'/>",
         Success, "f=250; g=150"},
        {'N',
         "<GetOneFrameTime FrameTime='$f'/><FloatAndIntOperator operation='Divide' param1='$f' param2='2' "
         "storeResult='$f'/><FloatAndIntOperator operation='9' storeResult='$g'/>",
         Success, "f=0.125; g=-7"},
        {'N',
         "<FloatAndIntOperator operation='Subtract' param1='1' param2='3' storeResult='$f'/><FloatAndIntOperator "
         "operation='Multiply' param1='$f' param2='3' storeResult='$g'/>",
         Success, "f=-2; g=-6"},
        {'N', "<FloatToInt param1='-1.5' result='$i'/>", Success, "i=-2"},
        {'N', "<FloatToInt operation='Ceil' param1='-1.5' result='$i'/>", Success, "i=-1"},
        {'N', "<FloatToInt operation='Round' param1='2.5' result='$i'/>", Success, "i=2"},
        {'N',
         "<RotateVector2 InputDirection='1 0' Angle='90' OutputDirection='$v'/><Vector2ToVector3 Input='$v' "
         "Store='$w'/>",
         Success, "w=0 1 0"},
        {'N',
         "<Vector3ToVector2 Input='1 0 5' Store='$v'/><RotateVector2 Type='Left' InputDirection='$v' Angle='90' "
         "OutputDirection='$v'/>",
         Success, "v=0 -1"},
        {'G',
         "<GetRandomPositionInCircle InnerRadius='2' OuterRadius='2' Output='$v'/><Vector2ToVector3 Input='$v' "
         "Store='$w'/><GetTargetDistance TargetPosition='$w' OutputDistance='$f'/>",
         Success, "f=2"},
    });
}

// A list may be its own argument: adding objectA and then the list to itself gives ABA, A, ABA,
// and removing the list from itself leaves nothing. Operations that fail leave their outputs as
// they were.
TEST_F(TasksTest, Lists) {
    // Writes one operation on the list ABA; `fields` holds its further attributes.
    const auto on = [](const char* operation, const char* fields) {
        return fmt::format("<EnemyListOperator Enemies='$ABA' OperationType='{}' {}/>", operation, fields);
    };
    // Remove takes out the first match, so ABA becomes BA. Sub appends to its target: from index
    // 1, a count of 5 is cut to the two that are there, and ABA grows to ABABA. Its default index
    // of -1 starts at the front, while RemoveAt refuses it. SplitHeroList first drops the repeat,
    // HGH to HG, then gives G as the second half; a lone hero can't be split.
    check({
        {'N', on("Clear", "") + on("Get", "Target='$A'"), Failure, "ABA=; A=A"},
        {'N', on("Add", "TargetGameObject='$objectA' Targets='$ABA'"), Success, "ABA=ABAAABA"},
        {'N', on("Remove", "Target='$A'"), Success, "ABA=BA"},
        {'N', on("Remove", "Target='$B' Targets='$ABA'"), Success, "ABA="},
        {'N', on("RemoveAt", "Index='1'") + on("RemoveAt", ""), Failure, "ABA=AA"},
        {'N', on("Get", "Index='1' Target='$enemy' TargetGameObject='$object'") + on("GetCount", "Count='$i'"), Success,
         "enemy=B; object=B; i=3"},
        {'N', on("Sub", "Index='1' Count='5' Targets='$ABA'") + on("Sub", "Index='5'"), Failure, "ABA=ABABA"},
        {'N', on("Distinct", "") + on("Sub", "Count='1' Targets='$enemies'"), Success, "ABA=AB; enemies=A"},
        {'N',
         "<HeroListOperator Heros='$heroes' OperationType='Add' Target='$G'/><HeroListOperator Heros='$heroes' "
         "OperationType='Get' Target='$hero'/>",
         Success, "hero=G"},
        {'N', "<SplitHeroList Heros='$HGH' OutList2='$heroes'/><SplitHeroList Heros='$heroes'/>", Failure,
         "HGH=HG; heroes=G"},
        {'N',
         "<GetVector2FromList List='$points' Index='1' OutputVector2='$v'/><GetVector2FromList List='$points' "
         "Index='2'/>",
         Failure, "v=3 4"},
    });

    start('N', on("GetCount", "Count='$i'"));
    // Comes after play() but before the first frame. The count was not taken, so `i` is still -7:
    // play() runs no task by itself, and a reset tree doesn't go on.
    tree->resetTasks();
    pass(0.25f);
    expectFacts("i=-7; ABA=ABA");
}

// A tween lives with its tree: without ReturnUntilFound the task succeeds at once, and with
// nothing else to run the object stays at (0, 0). A wait after it keeps the tree, and so the
// motion, going.
TEST_F(TasksTest, BarsAndTweens) {
    // Used twice on H to show that a bar already held in the variable is not added again.
    const std::string addBar = "<AddProgressBar Prefab='Fight/bar' ProgressBar='$bar'/>";
    // At half time the default OutQuad is 0.75 of the way, so G goes from 9 to 9 - 8 * 0.75 = 3.
    // The custom curve is at 0.25 there, and from 3 back to 1 that makes 2.5. Two incremental
    // loops add 1 each, from 9 to 11. When based on speed, the duration is a rate: 40 degrees per
    // second gives 40 after one second. Of three icons with one disabled, two are enabled.
    check({
        {'H', addBar + addBar + "<SetProgressBarValue ProgressBar='$bar' Value='2' MinValue='1' MaxValue='9'/>",
         Success, "H.children=1; H.fill=0.5"},
        {'N', "<Selector>" + addBar + "<SetProgressBarValue/><SetSkillStatusBarValue/></Selector>", Failure},
        {'H', "<AddSkillStatusBar Prefab='Fight/icons' ShowCount='3' EnableCount='1'/>", Success, "H.icons=1"},
        {'H',
         "<AddSkillStatusBar Prefab='Fight/icons' SkillStatusBar='$icons'/><SetSkillStatusBarValue "
         "SkillStatusBar='$icons' ShowCount='3' DisableCount='1' IsUseDisableCount='true'/>",
         Success, "H.icons=2"},
        {'G', "<TweenTransform animationType='Move' endValueV3='1 1 0' ReturnUntilFound='true'/>", Running, "G.at=3 3",
         0.5f},
        {'G',
         "<TweenTransform animationType='LocalMove' endValueV3='1 0 0' isRelative='true' loops='2' "
         "loopType='Incremental' ReturnUntilFound='true'/>",
         Success, "G.at=11 9", 3},
        {'N',
         "<TweenTransform animationType='Scale' endValueV3='3' isFrom='true' easeType='37' customEase='0:0 "
         "1:0.5'/><WaitTimeScale/>",
         Running, "N.scale=2.5 2.5", 0.5f},
        {'N',
         "<TweenTransform animationType='Rotate' target='$objectH' endValueV3='0 0 90' isSpeedBased='true' "
         "duration='40' easeType='Linear' ReturnUntilFound='true'/>",
         Running, "H.angle=40", 1},
        {'N', "<TweenTransform animationType='Move' endValueV3='4 0 0'/>", Success, "N.at=0 0", 1},
        {'N', "<TweenTransform ReturnUntilFound='true'/>", Running, "", 3},
    });

    // Linear, so the distance tells the time: 4 units in one second are 1 per frame.
    start('N', "<TweenTransform animationType='Move' endValueV3='4 0 0' easeType='Linear'/><WaitTimeScale/>");
    pass(0.25f);
    // The second spent paused must not count. One frame before it and one after it bring N to 2,
    // where a tween that ran on would have reached 4.
    tree->pause();
    pass(1);
    tree->play();
    pass(0.25f);
    expectFacts("N.at=2 0");
}

// These tasks do nothing on the stage and answer the same each time, with success in the first
// group and failure in the second. The variables prove it: the list and the -7 marks survive the
// first group.
TEST_F(TasksTest, InertTasksGiveTheirFixedAnswers) {
    // A few do write a zero: the border check to `f`, the tower condition to `i`, and the skill
    // fields to the output that IsIntValue picks, so `g` keeps its -7.
    check({
        {'H',
         "<EnemyFindHeroInRectangle Heros='$HGH' ExcludeHeroIds='1, "
         "2'/><FireOutFindHeroInRectangle/><FindHeroInRectangle/><FindHeroInCross/>"
         "<FindHeroInGlobal "
         "ListCount='$i'/><FindHeroPositionsInGlobal/><FindHeroAll/><FindHeroRandom/><FindRandomTileSlot/"
         "><FindTargetHeroInSquare/>"
         "<GetTargetHeroAttackDamage "
         "StoreHeroDamage='$f'/><GetBoardBorder/><GetTileSlotPosition/><GetAroundTileSlots/><GetTime Time='$f'/>"
         "<EnemySummonAction/><RemoveHero/><ShootBullet/><TowerHeal/><HeroStartFight/><HeroStopFight/"
         "><PlaySkeletonAnimation/>",
         Success, "HGH=HGH; i=-7; f=-7"},
        {'H',
         "<Selector><FindAnotherEnemy/><RemoveScriptEnemySummon/><ShootMoveAroundBullet/><OnKilledAnEnemy/"
         "><CheckHeroInBorder reslut='$f'/><OnTowerBeAttacked OutPutDeltaHp='$i'/></Selector>",
         Failure, "f=0; i=0"},
        {'H',
         "<GetSkillField FieldID='HeroSkillField9' FloatValue='$f'/><GetTargetHeroSkillField IsIntValue='true' "
         "IntValue='$i' FloatValue='$g'/>",
         Success, "f=0; i=0; g=-7"},
    });
}

// Every task that tree files may name, with the names of all its fields, as the files write them.
constexpr const char* kTaskFields = R"(
AddAssignHeroAttributeBuff: BuffID Enemy Enemies Duration EffectValue Heros AddBuffSuccess
AddAttributeBuff: BuffID Enemy Enemies Duration EffectValue MaxSuperpositionCount SuperpositionValue AddBuffSuccess
AddBoostDotBuff: BuffID Enemy Enemies Duration Boost
AddDotBuff: BuffID Enemy Enemies Duration Interval TotalDamage MaxSuperpositionCount SuperpositionDamage AddBuffSuccess AlwaysDot
SuperpositionDotBuff: BuffID Enemy Enemies Duration Interval TotalDamage MaxSuperpositionCount SuperpositionDamage AddBuffSuccess AlwaysDot
AddDreadBuff: BuffID Enemy Enemies Duration TurnIntervalMin TurnIntervalMax Speed AddBuffSuccess
AddShieldBuff: BuffID Enemy Enemies Duration ShieldValue IsPercentage SrcEnemy Percentage AddBuffSuccess
AddHeroAttributeBuff: Hero Heros BuffType Duration EffectField EffectValue EffectPath EffectColor HeroNullAddSelf MaxSuperpositionCount SuperpositionValue
AddHeroRenderBuff: Hero Heros Duration EffectPath EffectColor HeroNullAddSelf
AddHeroStunBuff: Hero Heros Duration EffectPath EffectColor HeroNullAddSelf
HasBuffType: Enemy Type
HasBuffDistinctByID: Enemy BuffID
HasBuffButExpectType: Enemy Type
HeroHasBuffType: Hero Type
CheckEnemyHasBuffs: Self Enemy BuffTypes Type
EnemiesOperationByBuffType: Enemies BuffType CompriseCooldown OperationType
ModifyBuffDuration: Enemy Enemies BuffType Duration
RefreshBuffDuration: Enemy Enemies BuffType
RemoveHeroBuff: Hero Heros BuffType
OnEnemyDeadWithBuff: BuffType SelfCast OutputPosition2 OutputPosition3
FindEnemiesInCircle: Result FailOnNoResult ReturnUntilFound Finder Radius FirstResult FirstEnemy UseFixedCenter FixedCenter
FindEnemiesInRectangle: Result FailOnNoResult ReturnUntilFound Finder UseFixedCenter FixedCenter RectangleSize FirstResult
FindEnemiesInColumn: Result FailOnNoResult ReturnUntilFound ColumnIndex ColumnWidth CustomSortCenter SortCenterPosition FirstResult
FindEnemiesInRow: Result FailOnNoResult ReturnUntilFound RowIndex RowWidth CustomSortCenter SortCenterPosition FirstResult
GetTriggerEnteredEnemies: TargetGameObject Enemies FailOnNoResult ReturnUntilFound ClearList
FindGameObject: targetGameObject transformName storeGameObject storeTransform
EnemyFindHeroInRectangle: Heros RectangleSize IsContainCenter ExcludeHeroIds
FireOutFindHeroInRectangle: Heros RectangleSize IsContainCenter ExcludeHeroIds
FindHeroInRectangle: Heros RectangleSize IsContainCenter ExcludeHeroIds
FindHeroInCross: Heros RectangleSize IsContainCenter ExcludeHeroIds
FindHeroInGlobal: Heros IncludeHeroIds ExcludeHeroIds ListCount
FindHeroPositionsInGlobal: HeroVector2List IncludeHeroIds ExcludeHeroIds ListCount
FindHeroAll: OutputHeros MinGrade
FindHeroRandom: Heros Count MinGrade FirstHero
FindRandomTileSlot: SelfCenter Until Center Range Result
FindAnotherEnemy: IsBoss NullReturnSelf OutputEnemy
GetSelfElement: OutputHero OutputEnemy
GetSelfGameObject: OutputGameObject
GetHeroGameObject: HeroGameObject HeroPosition
GetHeroGrade: HeroGrade
GetHeroTileIndex: OutputVector2 OutputX OutputY
GetHeroExtraAttribute: AttributeValue
GetEffectDuration: Duration
GetAttackDamage: AttackDamage Coeffecient
GetGlobalMaxDamage: Damage
GetFinalAttackInterval: AttackSpeedRatio AttackInterval
GetShootDirection: Start Target Type OutputDirection Offset
GetTargetDistance: StartGameObject Enemy EnemyGameObject TargetPosition Type OutputDistance StartPositionOffset
GetSignedAngle: firstVector2 secondVector2 storeResult
GetTargetHeroGameObject: TargetHero OutputGameObject OutputPosition
GetHeroPosition: Hero Position2 Position3
GetEnemyPosition: Enemy Position2 Position3
GetEnemyGameObject: Enemy Output
GetEnemyHealth: Enemy HP MaxHp
GetFireOutGameObject: InputFireOut FireOutGameObject
CalculateEnemyMoveDistance: InputEnemy OutputDistance
GetVector2FromList: List Index OutputVector2
GetPosition2: targetGameObject storeValue
GetBoxCollider2DField: targetGameObject storeSize storeOffset
GetEnemyDeadKilledData: YouKillCount EnemyDeadPositions
GetSkillField: FieldID FloatValue IsIntValue IntValue
GetTargetHeroSkillField: HeroID FieldID FloatValue IsIntValue IntValue
GetTargetHeroAttackDamage: TargetHeroId DamageType InputDamageCoefficient StoreHeroDamage StoreHero
GetBoardBorder: Left Right Up Down
GetTileSlotPosition: Index OutputVector2 OutputVector3
GetAroundTileSlots: CenterIndex Range Result
GetTime: Time
DamageEnemies: IsUseInputHero InputHero Targets Target AttackDamage DamageCoefficient PushForce Color DamageShowType
EnemyHeal: TargetEnemy IsPercentage Percentage Health
EnemyMoveSwitch: Stop
EnemySuicideAction:
ChangeHeroGrade: TargetIndex HeroGrade
PlayVFX: AssetRefPath Prefab Duration FixedPosition Direction Rotation ScaleX ScaleY Infinite ReturnInstantly FollowSelf SyncPosition SyncRotation OffsetPosition
PlayVFXToEnemy: Target AssetRefPath Prefab Duration FixedPosition Direction Rotation ScaleX ScaleY Infinite ReturnInstantly Follow SyncPosition SyncRotation OffsetPosition
PlaySound: SoundName
ShowBubble: Self MessageKey Position ShowTime
SplitHeroList: Heros OutList1 OutList2
SwapHeroLocation: HeroStart HeroEnd
SwapHerosLocation: Heros
FireOutRecycle: MaxHitCount ForcedRecycle
FireOutVelocityOperator: OperationType Velocity
ClearEnemyDeadKilledData:
WaitTimeScale: waitTime randomWait randomWaitMin randomWaitMax OutPutPassedTime
WaitByEnemySpeedRate: waitTime randomWait randomWaitMin randomWaitMax OutPutPassedTime
EnemySummonAction: SummonId SummonCount SummonXPosition SummonYPosition UseIndex SummonListIndex
RemoveHero: TargetHero TargetIndex
RemoveScriptEnemySummon:
ShootBullet: FireOutPrefab FireOutPrefabAf Velocity OutputBulletGameObject EnableRotation OverrideInitialRotation InitialRotation OffsetVector UseOriginalPosition OriginalPosition ScaleX ScaleY StoreFireOut fireAf
ShootMoveAroundBullet: FireOutPrefab OutputBulletGameObject AngularSpeed Radius RadiusVarietySpeed StartAngle Duration
TowerHeal: Hp
HeroStartFight:
HeroStopFight:
PlaySkeletonAnimation: AnimationName Loop
OnEnemyDeadInCircle: Radius
HasBehaviorEvent: BehaviorEvent eventName storedValue1 storedValue2 storedValue3
EnemyHpCondition: Self Until IsPercentage Another Hp HpPercentage condition
EnemyEnteredTrigger2D: otherEnemy
IsEnemyBoss: Enemy
IsEnemyEqual: InputEnemy CompareEnemy
IsEnemyValid: Enemy EnemyGameObject
IsProjecticalMoveEnd: FireOut
CheckTargetDistance: Type Target1 Target2 MaxDistance
CheckHeroInBorder: targetGameObject type reslut
OnKilledAnEnemy:
OnTowerBeAttacked: OutPutDeltaHp
Setter.SetFireOutAutoMoveDistance: FireOut MaxDistance
Setter.SetFireOutVelocity: FireOut Velocity
Setter.SetFireOutPingPongMove: FireOut Velocity BackDistance
Setter.SetFireOutMoveToTarget: FireOut Target
Setter.SetFireOutProjecticalTarget: FireOut Target
Setter.SetActive: Target Find Active
SetBoxCollider2DField: targetGameObject storeSize storeOffset
SetGameObject: Input Store
Setter.SetShootBulletCount: Count
Setter.SetVariable: VariableName VaraibleValue TargetFireOut TargetHero
GetOneFrameTime: FrameTime
AddOneFrameTime: InputTime
AddPercent: Type Input Ratio Output
FloatAndIntOperator: operation param1 param2 storeResult
FloatToInt: operation param1 result
RotateVector2: Type InputDirection Angle OutputDirection
Vector2ToVector3: Input Store
Vector3ToVector2: Input Store
GetGlobalGameObject: OutPutGlobalGameObject
FindTargetHeroInSquare:
GetRandomPositionInCircle: OuterRadius InnerRadius Output UseCenter Center
SetBehaviorVariable: TargetGameObject VariableName VariableValue
AddProgressBar: Prefab Position MinValue MaxValue ProgressBar
SetProgressBarValue: ProgressBar Value MinValue MaxValue
AddSkillStatusBar: Prefab Position SkillStatusBar ShowCount EnableCount DisableCount IsUseDisableCount
SetSkillStatusBarValue: SkillStatusBar ShowCount EnableCount DisableCount IsUseDisableCount
EnemyListOperator: OperationType Enemies Index Target TargetGameObject Targets Count
HeroListOperator: OperationType Heros Index Target TargetGameObject Targets Count
TweenTransform: animationType delay duration isRelative isFrom isIndependentUpdate autoKill loopType easeType customEase optionalRotationMode loops isSpeedBased ReturnUntilFound target endValueV3
)";

// The fields that don't start at zero, false or empty when a file leaves them out.
constexpr const char* kTaskDefaults = R"(
AddHeroAttributeBuff.HeroNullAddSelf=true AddHeroRenderBuff.HeroNullAddSelf=true AddHeroStunBuff.HeroNullAddSelf=true
FindEnemiesInColumn.ColumnWidth=1 FindEnemiesInRow.RowWidth=1 GetAttackDamage.Coeffecient=1
DamageEnemies.DamageCoefficient=1 EnemyMoveSwitch.Stop=true PlayVFX.Direction=-1,0 PlayVFX.ScaleX=1 PlayVFX.ScaleY=1
PlayVFXToEnemy.Direction=-1,0 PlayVFXToEnemy.ScaleX=1 PlayVFXToEnemy.ScaleY=1 ShowBubble.Self=true ShowBubble.ShowTime=3
FireOutRecycle.MaxHitCount=1 WaitTimeScale.waitTime=1 WaitTimeScale.randomWaitMin=1 WaitTimeScale.randomWaitMax=1
WaitByEnemySpeedRate.waitTime=1 WaitByEnemySpeedRate.randomWaitMin=1 WaitByEnemySpeedRate.randomWaitMax=1
ShootBullet.EnableRotation=true ShootBullet.ScaleX=1 ShootBullet.ScaleY=1 OnEnemyDeadInCircle.Radius=1
AddProgressBar.MaxValue=1 SetProgressBarValue.MaxValue=1 EnemyListOperator.Index=-1 HeroListOperator.Index=-1
TweenTransform.duration=1 TweenTransform.autoKill=true TweenTransform.easeType=OutQuad TweenTransform.loops=1
)";

// What a field holds before a file sets it, for the types that the defaults above have.
std::string defaultOf(const TaskField& field) {
    // Plain settings hold their value themselves and are asked first; fields that can refer to a
    // variable are read through that variable below.
    if (const auto* setting = dynamic_cast<const Setting<bool>*>(&field)) return **setting ? "true" : "false";
    if (const auto* setting = dynamic_cast<const Setting<Ease>*>(&field)) return std::string(enumName(**setting));
    const auto* shared = dynamic_cast<const VariableField*>(&field);
    // A field of another kind, or one without a variable, gives an empty value, which matches none
    // of the casts and ends as "?".
    const std::any value = shared && shared->variable() ? shared->variable()->get() : std::any();
    if (const auto* number = std::any_cast<float>(&value)) return fmt::format("{:g}", *number);
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "true" : "false";
    // Written without a space, because the table of defaults is split at spaces.
    if (const auto* point = std::any_cast<Vec2>(&value)) return fmt::format("{:g},{:g}", point->x, point->y);
    // Equals no entry of the table, so a default of an unhandled type fails the comparison.
    return "?";
}

// Compares the registry with the tables in both directions: a listed task must exist with exactly
// the listed fields, and a registered one must be listed. Content refers to tasks and fields by
// these names, so a renamed one would stop matching the trees that use it.
TEST_F(TasksTest, EveryTaskIsKnownByItsNameWithItsFieldsAndDefaults) {
    const auto& registry = global<TreeRegistry>();
    // Keeps one new task of each kind, with no field set, for the check of the defaults further
    // down.
    std::map<std::string, std::unique_ptr<TreeTask>> tasks;
    // Trimming removes the line breaks at both ends of the raw string, which would otherwise give
    // empty names.
    for (const std::string& line : split(trim(kTaskFields), "\n")) {
        const std::string name = line.substr(0, line.find(':'));
        SCOPED_TRACE(name);
        // Ends the test for an unknown name, before makeTask() is asked for it.
        ASSERT_TRUE(registry.tasks.contains(name));
        auto task = registry.makeTask(name);
        std::set<std::string> expected, actual;
        for (const std::string& field : split(trim(line.substr(line.find(':') + 1)), " ")) {
            // A task without fields has nothing after its colon, and the empty piece left by that
            // isn't a field.
            if (!field.empty()) expected.insert(field);
        }
        for (const TaskField* field : task->fields()) actual.insert(std::string(field->name()));
        EXPECT_EQ(actual, expected);
        tasks[name] = std::move(task);
    }
    // The map holds a name once, so a line that is lost or written twice shows here.
    EXPECT_EQ(tasks.size(), 134u);
    for (const auto& [name, make] : registry.tasks) {
        // Building blocks of the trees themselves, which the table leaves out.
        const std::set<std::string> theRuntimes{"Sequence", "Selector", "Parallel", "Repeater", "HasReceivedEvent"};
        EXPECT_TRUE(tasks.contains(name) || theRuntimes.contains(name)) << name << " is not a task of the game";
    }

    for (const std::string& line : split(trim(kTaskDefaults), "\n")) {
        for (const std::string& entry : split(line, " ")) {
            // Cut at the first dot, so a task whose own name has a dot, such as Setter.SetActive,
            // can't have an entry in this table.
            const std::string task = entry.substr(0, entry.find('.'));
            // For "ShowBubble.ShowTime=3" the task takes 10 characters, so the field starts at 11
            // and is 19 - 10 - 1 = 8 long.
            const std::string field = entry.substr(task.size() + 1, entry.find('=') - task.size() - 1);
            const auto& fields = tasks.at(task)->fields();
            const auto found = std::ranges::find(fields, field, &TaskField::name);
            // Must stop here for a missing field, as `found` is dereferenced next.
            ASSERT_NE(found, fields.end()) << entry;
            EXPECT_EQ(task + "." + field + "=" + defaultOf(**found), entry);
        }
    }
}

// A content error must not become a crash or an error in every frame.
TEST_F(TasksTest, EveryTaskCopesWithNoUnitAndNoInput) {
    // Left out because they need something to work with: children for the composite tasks, a
    // prefab for the effects.
    const std::set<std::string> needMore{"Sequence", "Selector", "Parallel", "Repeater", "PlayVFX", "PlayVFXToEnemy"};
    for (const auto& [name, make] : global<TreeRegistry>().tasks) {
        if (needMore.contains(name)) continue;
        // A bare object: no unit, no projectile and no collider.
        const Handle<GameObject> object = GameObject::create(name);
        tree = object->add<BehaviorTree>();
        // No variables are declared either, so the task has nothing but its own defaults.
        tree->setAsset(TreeAsset::parse("<tree><" + name + "/></tree>"));
        tree->play();
        // Two frames, enough for a task that starts well and trips while it goes on.
        pass(0.5f);
        tree->resetTasks();
        // Destroyed before the errors are taken, so that mistakes made while resetting or tearing
        // down count too.
        object->destroyNow();
        // Holds for no errors at all. The one complaint allowed is about the configuration table,
        // which tasks make when their row id is left at 0.
        EXPECT_THAT(takeErrors(), testing::Each(HasSubstr("配置表"))) << name;
    }
}

}  // namespace
}  // namespace game
