// Tasks that answer yes or no about events, enemies and projectiles.

#include "engine/behavior/event_conditional.h"
#include "engine/physics/collider.h"
#include "skills/motion/fire_out_paths.h"
#include "skills/tasks/task_bases.h"
#include "skills/units/fire_out.h"
#include "skills/units/hero_enemy_dead_monitor.h"

namespace game::behaviors {
namespace {

// -- Events and contacts

class OnEnemyDeadInCircle final : public EventConditional<HeroConditional> {
    static constexpr std::string_view EventName = HeroEnemyDeadMonitor::kEventName;
    SharedFloat Radius{this, "Radius", 1};

    std::string eventToHear() const override { return std::string(EventName); }
    bool accept(const TreeEvent& event) override {
        // Measured in the plane, with z dropped, and strictly: for a hero at (0, 0), a death at
        // (3, 4) is at distance 5 and doesn't count with a `Radius` of 5. Without a hero no event
        // is accepted, and the test comes first because the position is read from him.
        return _hero && glm::distance(Vec2(positionOf(_hero)), Vec2(std::any_cast<Vec3>(event[0]))) < *Radius;
    }
};

class HasBehaviorEvent final : public HasReceivedEvent {
    Setting<BehaviorEvents> BehaviorEvent{this, "BehaviorEvent"};

    // The enum constant's own name becomes the event name that the base class works with. Renaming
    // a constant therefore changes which event is heard.
    void onWake() override { eventName.hold(std::string(enumName(*BehaviorEvent))); }
};

// Keeps a contact until it has reported it, but not into a pooled object's next life.
class EnemyEnteredTrigger2D final : public TreeConditional {
    // Holds the enemy that entered last; a second contact before the next tick replaces the first.
    SharedEnemy otherEnemy{this, "otherEnemy"};

    void onTriggerEnter(Collider2D& other) override {
        // Objects on other layers leave both the flag and the stored enemy untouched.
        if (other.gameObject().layer() != _enemyLayer) return;
        otherEnemy = other.gameObject().get<Enemy>();
        // An object on the enemy layer need not carry an Enemy, so the layer alone doesn't raise
        // the flag.
        if (*otherEnemy) enteredTrigger = true;
    }
    TaskStatus tick() override { return successIf(enteredTrigger); }
    // Only the flag is lowered. `otherEnemy` stays, so that tasks running after this one can still
    // read who entered.
    void onEnd() override { enteredTrigger = false; }
    void onTreeComplete() override { enteredTrigger = false; }
    void onReset() override { otherEnemy.reset(); }

    int _enemyLayer = layerOf("Enemy");
    bool enteredTrigger = false;
};

// -- Enemies

class EnemyHpCondition final : public EnemyConditional {
    enum class Condition { GreaterThan, GreaterOrEqualTo, EqualTo, LessThan, LessOrEqualTo };
    SharedBool Self{this, "Self"};
    // Turns an unmet condition into Running, which makes the task wait instead of failing.
    SharedBool Until{this, "Until"};
    SharedBool IsPercentage{this, "IsPercentage"};
    SharedEnemy Another{this, "Another"};
    SharedInt Hp{this, "Hp"};
    SharedFloat HpPercentage{this, "HpPercentage"};
    Setting<Condition> condition{this, "condition"};

    TaskStatus tick() override {
        const auto& enemy = *Self ? _enemy : *Another;
        // Only a missing enemy is refused, and `Until` doesn't change that. A dead one still has
        // its HP compared.
        if (!enemy) return Failure;
        const int hp = enemy->HP();
        // `HpPercentage` is a fraction of the maximum, not a number up to 100: 0.25 of 50 HP is
        // 12.5, rounded down to 12. With `LessThan`, 12 HP then doesn't pass but 11 does.
        const int mark = *IsPercentage ? floorToInt(*HpPercentage * enemy->MaxHp()) : *Hp;
        switch (*condition) {
            case Condition::GreaterThan: return answer(hp > mark);
            case Condition::GreaterOrEqualTo: return answer(hp >= mark);
            case Condition::EqualTo: return answer(hp == mark);
            case Condition::LessThan: return answer(hp < mark);
            case Condition::LessOrEqualTo: return answer(hp <= mark);
        }
        // Reached only if the setting holds a value outside the enum.
        return Failure;
    }

    // Met gives Success at once; unmet gives Running with `Until` and Failure without it.
    TaskStatus answer(bool met) const { return !met && *Until ? Running : successIf(met); }
};

class IsEnemyBoss final : public TreeConditional {
    SharedEnemy Enemy{this, "Enemy"};

    TaskStatus tick() override { return successIf(*Enemy && Enemy->IsBoss()); }
};

class IsEnemyEqual final : public TreeConditional {
    SharedEnemy InputEnemy{this, "InputEnemy"};
    SharedEnemy CompareEnemy{this, "CompareEnemy"};

    // Two empty inputs would compare equal, so the first must hold an enemy. If only the second is
    // empty, the comparison itself fails.
    TaskStatus tick() override { return successIf(*InputEnemy && *InputEnemy == *CompareEnemy); }
};

class IsEnemyValid final : public TreeConditional {
    SharedEnemy Enemy{this, "Enemy"};
    SharedGameObject EnemyGameObject{this, "EnemyGameObject"};

    // Both inputs are reduced to one enemy before the living test, so a dead enemy counts as not
    // valid.
    TaskStatus tick() override { return successIf(isAlive(unitOrOn(Enemy, *EnemyGameObject))); }
    void onReset() override { resetFields(Enemy, EnemyGameObject); }
};

// -- Projectiles and places

class IsProjecticalMoveEnd final : public TreeConditional {
    SharedFireOut FireOut{this, "FireOut"};

    TaskStatus tick() override {
        // Without a `FireOut` input the tree's own object is taken for the projectile. An object
        // that lacks this kind of motion gives Failure, not Success.
        const auto lob = (*FireOut ? FireOut->gameObject() : gameObject()).get<FireOutProjecticalMove>();
        return successIf(lob && lob->End());
    }
};

class CheckTargetDistance final : public TreeConditional {
    enum class CheckType { xAxis, yAxis };
    Setting<CheckType> Type{this, "Type"};
    SharedGameObject Target1{this, "Target1"};
    SharedGameObject Target2{this, "Target2"};
    SharedFloat MaxDistance{this, "MaxDistance"};

    void onStart() override {
        // `tick` follows `Target1` without testing it, so an empty input must be filled with the
        // tree's own object before the first tick.
        if (!*Target1) Target1.hold(gameObject());
    }
    TaskStatus tick() override {
        if (!*Target2) return Failure;
        // The absolute value makes the order of the two targets irrelevant.
        const Vec3 gap = glm::abs(Target1->position() - Target2->position());
        // The limit is inclusive and the other axis is ignored: x positions 2 and 5 are 3 apart
        // and pass with a `MaxDistance` of 3, however far apart they are in y.
        if (*Type == CheckType::xAxis) return successIf(gap.x <= *MaxDistance);
        return successIf(*Type == CheckType::yAxis && gap.y <= *MaxDistance);
    }
    void onReset() override { Type.reset(); }
};

}  // namespace

// These classes are local to this source file, so a new condition becomes a task only once it is
// listed here.
void registerConditions() {
    registerTasks<OnEnemyDeadInCircle, HasBehaviorEvent, EnemyEnteredTrigger2D, EnemyHpCondition, IsEnemyBoss,
                  IsEnemyEqual, IsEnemyValid, IsProjecticalMoveEnd, CheckTargetDistance>();
}

}  // namespace game::behaviors
