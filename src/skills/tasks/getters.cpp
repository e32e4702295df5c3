// Tasks that copy facts about units and objects into variables. None of them changes the world.

#include "config/hero_tables.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "skills/tasks/task_bases.h"
#include "skills/units/fire_out.h"
#include "skills/units/hero_enemy_dead_monitor.h"

namespace game::behaviors {
namespace {

// -- The tree's own unit

class GetSelfElement final : public ElementAction {
    SharedHero OutputHero{this, "OutputHero"};
    SharedEnemy OutputEnemy{this, "OutputEnemy"};

    // An output whose unit is missing keeps its old value, and the task succeeds even if both are.
    // A reader can't tell from the status which of the two was written.
    TaskStatus tick() override {
        if (_hero) OutputHero = _hero;
        if (_enemy) OutputEnemy = _enemy;
        return Success;
    }
};

class GetSelfGameObject final : public TreeAction {
    SharedGameObject OutputGameObject{this, "OutputGameObject"};

    TaskStatus tick() override {
        OutputGameObject = gameObject();
        return Success;
    }
};

// Makes the one test for a missing hero, so that the subclasses only fill their outputs.
class OwnHeroGetter : public HeroAction {
    virtual void read(Hero& hero) = 0;
    // Final, so a subclass can't get round the test; `read` takes a reference because a hero is
    // certain by then.
    TaskStatus tick() final {
        if (!_hero) return Failure;
        read(*_hero);
        return Success;
    }
};

class GetHeroGameObject final : public OwnHeroGetter {
    SharedGameObject HeroGameObject{this, "HeroGameObject"};
    SharedVector2 HeroPosition{this, "HeroPosition"};

    void read(Hero& hero) override {
        HeroGameObject = hero.gameObject();
        // The 2D output keeps x and y and drops z.
        HeroPosition = hero.gameObject().position();
    }
};

class GetHeroGrade final : public OwnHeroGetter {
    SharedInt HeroGrade{this, "HeroGrade"};

    void read(Hero& hero) override { HeroGrade = hero.Grade(); }
};

class GetHeroTileIndex final : public OwnHeroGetter {
    SharedVector2 OutputVector2{this, "OutputVector2"};
    SharedFloat OutputX{this, "OutputX"};
    SharedFloat OutputY{this, "OutputY"};

    void read(Hero& hero) override {
        // Written as a vector first, and then split from that same value, so the three outputs
        // agree with each other.
        OutputVector2 = hero.TileIndex();
        OutputX = OutputVector2->x;
        OutputY = OutputVector2->y;
    }
};

class GetHeroExtraAttribute final : public OwnHeroGetter {
    SharedFloat AttributeValue{this, "AttributeValue"};

    void read(Hero& hero) override { AttributeValue = hero.LevelConfig()->ExtraAttributeValue; }
};

class GetEffectDuration final : public OwnHeroGetter {
    SharedFloat Duration{this, "Duration"};

    void read(Hero& hero) override { Duration = hero.LevelConfig()->EffectDuration; }
};

class GetAttackDamage final : public OwnHeroGetter {
    SharedFloat AttackDamage{this, "AttackDamage"};
    // An input, not a result: the hero's damage calculation receives it, and the default of 1
    // applies if the tree sets none.
    SharedFloat Coeffecient{this, "Coeffecient", 1};

    void read(Hero& hero) override { AttackDamage = hero.GetFinalAttackDamage(*Coeffecient); }
};

class GetFinalAttackInterval final : public OwnHeroGetter {
    static constexpr float kShortestBase = 0.5f;  // the ratios may still go below it
    // An input that is added to the hero's own ratios; the result goes to `AttackInterval`.
    SharedFloat AttackSpeedRatio{this, "AttackSpeedRatio"};
    SharedFloat AttackInterval{this, "AttackInterval"};

    void read(Hero& hero) override {
        const HeroBuffSet& buffs = hero.BuffSet();
        // The added value is taken off the interval itself, so a positive one makes attacks
        // faster.
        const float base = hero.AttackInterval() - buffs.GetAttribute(HeroAttributeField::AttackSpeedAddedValue);
        // The ratios are summed, not multiplied: two bonuses of 0.5 give 2, not 2.25.
        const float ratio = 1 + hero.GradeConfig()->AttackSpeedRatio +
                            buffs.GetAttribute(HeroAttributeField::AttackSpeedAddedRatio) + *AttackSpeedRatio;
        // Comes down to the base divided by the ratio. An interval of 1.5 less 0.3 is 1.2, and a
        // ratio of 1.5 makes it 0.8. An interval of 0.6 less 0.3 would be 0.3, is raised to 0.5,
        // and a ratio of 2 then gives 0.25. The floor also keeps the inner division away from
        // zero.
        AttackInterval = 1 / (1 / std::max(base, kShortestBase) * ratio);
    }
};

class GetGlobalMaxDamage final : public HeroAction {
    SharedFloat Damage{this, "Damage"};

    TaskStatus tick() override {
        // Depends on the hero's global data, not on `_hero`, so that is what gets tested.
        if (!_heroGlobal) return Failure;
        Damage = _heroGlobal->MaxLevelDamage();
        return Success;
    }
};

class GetEnemyDeadKilledData final : public HeroAction {
    SharedInt YouKillCount{this, "YouKillCount"};
    // The monitor's own list: later deaths appear in it.
    SharedVector2List EnemyDeadPositions{this, "EnemyDeadPositions"};

    TaskStatus tick() override {
        // The monitor is looked for on the tree's own object; if there is none, both outputs keep
        // their old values.
        const auto monitor = gameObject().get<HeroEnemyDeadMonitor>();
        if (!monitor) return Failure;
        // A plain number as of this tick, which can fall behind the list of positions until the
        // task runs again.
        YouKillCount = monitor->KillEnemyCount;
        EnemyDeadPositions = monitor->EnemyDeadPositions;
        return Success;
    }
};

// -- Other units and objects

// Reads the unit in its one input, whose name differs from task to task.
template <class Unit, class Base = TreeAction>
class InputGetter : public Base {
protected:
    // By default the input is named after the unit's type. A subclass whose variable is called
    // something else has to pass that name, or the input won't be bound to it.
    explicit InputGetter(std::string_view inputName = typeName<Unit>()) : input_(this, inputName) {}

private:
    virtual void read(Unit& unit) = 0;
    // The base is a template parameter, and unqualified names aren't looked up in such a base.
    // That is why the results are spelled `TaskStatus::Failure` and `TaskStatus::Success` here,
    // unlike in the plain classes.
    TaskStatus tick() final {
        if (!*input_) return TaskStatus::Failure;
        // The first star gives the handle, the second the unit; the test above has made sure that
        // there is one.
        read(**input_);
        return TaskStatus::Success;
    }

    // Private, so that subclasses reach the unit only through `read`, after the test.
    SharedField<Handle<Unit>> input_;
};

template <class Unit>
class GetUnitPosition : public InputGetter<Unit> {
    SharedVector2 Position2{this, "Position2"};
    SharedVector3 Position3{this, "Position3"};

    void read(Unit& unit) override {
        Position3 = unit.gameObject().position();
        // Taken from the position just stored, so both outputs describe the same moment.
        Position2 = *Position3;
    }
};

// An empty class of its own gives the template instance a plain task name.
class GetHeroPosition final : public GetUnitPosition<Hero> {};
class GetEnemyPosition final : public GetUnitPosition<Enemy> {};

class GetEnemyGameObject final : public InputGetter<Enemy> {
    SharedGameObject Output{this, "Output"};

    void read(Enemy& enemy) override { Output = enemy.gameObject(); }
};

class GetEnemyHealth final : public InputGetter<Enemy> {
    SharedFloat HP{this, "HP"};
    SharedFloat MaxHp{this, "MaxHp"};

    void read(Enemy& enemy) override {
        HP = enemy.HP();
        MaxHp = enemy.MaxHp();
    }
};

class GetTargetHeroGameObject final : public InputGetter<Hero, EnemyAction> {
public:
    GetTargetHeroGameObject() : InputGetter("TargetHero") {}

private:
    SharedGameObject OutputGameObject{this, "OutputGameObject"};
    SharedVector3 OutputPosition{this, "OutputPosition"};

    void read(Hero& hero) override {
        OutputGameObject = hero.gameObject();
        OutputPosition = hero.gameObject().position();
    }
};

class GetFireOutGameObject final : public InputGetter<FireOut> {
public:
    GetFireOutGameObject() : InputGetter("InputFireOut") {}

private:
    SharedGameObject FireOutGameObject{this, "FireOutGameObject"};

    void read(FireOut& projectile) override { FireOutGameObject = projectile.gameObject(); }
};

// Adds up the way that an enemy has gone. The very first stretch is measured from the origin.
class CalculateEnemyMoveDistance final : public InputGetter<Enemy, ElementAction> {
public:
    CalculateEnemyMoveDistance() : InputGetter("InputEnemy") {}

private:
    SharedFloat OutputDistance{this, "OutputDistance"};

    // Adds to `OutputDistance` and never sets it, so whatever the variable holds beforehand is the
    // starting total. From 0, an enemy first seen at (3, 4) gives 5; at (3, 6) on the next tick it
    // adds 2, which makes 7. Stretches are straight lines between ticks, so a curved way comes out
    // slightly short.
    void read(Enemy& enemy) override {
        const Vec2 position = enemy.gameObject().position();
        *OutputDistance += glm::distance(position, std::exchange(previous_, position));
    }

    // A plain member, not a tree variable. It keeps its value from one tick to the next, which is
    // what makes the sum a path and not a distance from the start.
    Vec2 previous_{0};
};

class GetPosition2 final : public TargetAction<GameObject> {
    SharedVector2 storeValue{this, "storeValue"};

    TaskStatus actOn(GameObject& target) override {
        storeValue = target.position();
        return Success;
    }
    void onReset() override { resetFields(targetGameObject, storeValue); }
};

class GetBoxCollider2DField final : public TargetAction<BoxCollider2D> {
    SharedVector2 storeSize{this, "storeSize"};
    SharedVector2 storeOffset{this, "storeOffset"};

    TaskStatus actOn(BoxCollider2D& box) override {
        storeSize = box.size();
        storeOffset = box.offset();
        return Success;
    }
    void onReset() override { resetFields(targetGameObject, storeSize, storeOffset); }
};

// -- Directions and distances

// `Origin` takes the way as it is; the others only its part along one axis.
enum class DirectionType { Origin, Vertical, Horizontal };

class GetShootDirection final : public HeroAction {
    SharedGameObject Start{this, "Start"};
    SharedGameObject Target{this, "Target"};
    Setting<DirectionType> Type{this, "Type"};
    SharedVector2 OutputDirection{this, "OutputDirection"};
    SharedVector2 Offset{this, "Offset"};

    TaskStatus tick() override {
        // Only `Target` is required; an empty `Start` means the tree's own object.
        if (!*Target) return Failure;
        // `Offset` moves the starting point, not the target. From (1, 1) with an offset of (0, 1)
        // to a target at (4, 6) the way is (3, 4): `Origin` gives (0.6, 0.8), `Vertical` (0, 1)
        // and `Horizontal` (1, 0).
        const Vec2 way = Vec2(Target->position()) - (Vec2(objectOrOwn(Start).position()) + *Offset);
        OutputDirection = normalized(aim(way));
        return Success;
    }

    Vec2 aim(Vec2 way) const {
        // A target exactly level on the chosen axis gives no side to aim at, and a zero vector has
        // no direction. A random draw then picks the side: 0 becomes -1 and 1 becomes 1.
        const auto orEitherWay = [](float offset) { return offset != 0 ? offset : randomRange(0, 2) * 2 - 1.0f; };
        // Only the sign matters here, since `tick` brings the result to length 1.
        if (*Type == DirectionType::Vertical) return {0, orEitherWay(way.y)};
        if (*Type == DirectionType::Horizontal) return {orEitherWay(way.x), 0};
        // A target on top of the start would leave nothing to normalize, so the shot goes straight
        // up.
        return nearlyEqual(way, Vec2(0)) ? Vec2(0, 1) : way;
    }
};

class GetTargetDistance final : public HeroAction {
    SharedGameObject StartGameObject{this, "StartGameObject"};
    SharedEnemy Enemy{this, "Enemy"};
    SharedGameObject EnemyGameObject{this, "EnemyGameObject"};
    SharedVector3 TargetPosition{this, "TargetPosition"};
    Setting<DirectionType> Type{this, "Type"};
    SharedFloat OutputDistance{this, "OutputDistance"};
    SharedVector2 StartPositionOffset{this, "StartPositionOffset"};

    TaskStatus tick() override {
        const Vec2 start = Vec2(objectOrOwn(StartGameObject).position()) + *StartPositionOffset;
        // Both points are flat vectors, so a difference in z doesn't add to the distance.
        OutputDistance = measure(target() - start);
        return Success;
    }

    Vec2 target() const {
        // The inputs are tried in this order: the object, the enemy, then the position. The last
        // needs no unit, so the task doesn't fail when both handles are empty, but measures to
        // `TargetPosition`.
        if (*EnemyGameObject) return EnemyGameObject->position();
        return *Enemy ? positionOf(*Enemy) : *TargetPosition;
    }

    float measure(Vec2 way) const {
        // Distances carry no sign: a way of (3, -4) gives 5 for `Origin`, 4 for `Vertical` and 3
        // for `Horizontal`.
        switch (*Type) {
            case DirectionType::Origin: return glm::length(way);
            case DirectionType::Vertical: return std::abs(way.y);
            case DirectionType::Horizontal: return std::abs(way.x);
        }
        // Reached only by a value outside the enum.
        return 0;
    }
};

class GetSignedAngle final : public TreeAction {
    SharedVector2 firstVector2{this, "firstVector2"};
    SharedVector2 secondVector2{this, "secondVector2"};
    SharedFloat storeResult{this, "storeResult"};

    TaskStatus tick() override {
        // The order of the inputs counts, because the angle has a sign: it is measured from the
        // first to the second.
        storeResult = signedAngle(*firstVector2, *secondVector2);
        return Success;
    }
    void onReset() override { resetFields(firstVector2, secondVector2, storeResult); }
};

}  // namespace

// A getter added to this file has to be listed here too. GetUnitPosition appears only as its two
// named subclasses, and the other bases are abstract.
void registerGetters() {
    registerTasks<GetSelfElement, GetSelfGameObject, GetHeroGameObject, GetHeroGrade, GetHeroTileIndex,
                  GetHeroExtraAttribute, GetEffectDuration, GetAttackDamage, GetFinalAttackInterval, GetGlobalMaxDamage,
                  GetEnemyDeadKilledData, GetHeroPosition, GetEnemyPosition, GetEnemyGameObject, GetEnemyHealth,
                  GetTargetHeroGameObject, GetFireOutGameObject, CalculateEnemyMoveDistance, GetPosition2,
                  GetBoxCollider2DField, GetShootDirection, GetTargetDistance, GetSignedAngle>();
}

}  // namespace game::behaviors
