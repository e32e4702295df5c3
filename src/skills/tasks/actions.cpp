// Tasks that act on enemies, heroes and projectiles, and the two waits.

#include "battle/game_controller.h"
#include "boot/asset_manager.h"
#include "core/static_data.h"
#include "engine/base/random.h"
#include "skills/motion/enemy_movers.h"
#include "skills/motion/fire_out_flights.h"
#include "skills/skill_rows.h"
#include "skills/tasks/task_bases.h"
#include "skills/units/hero_enemy_dead_monitor.h"

namespace game::behaviors {
namespace {

// -- Enemies

class DamageEnemies final : public HeroAction {
    Setting<bool> IsUseInputHero{this, "IsUseInputHero"};
    SharedHero InputHero{this, "InputHero"};
    SharedEnemyList Targets{this, "Targets"};
    SharedEnemy Target{this, "Target"};
    SharedFloat AttackDamage{this, "AttackDamage"};
    SharedFloat DamageCoefficient{this, "DamageCoefficient", 1};
    SharedFloat PushForce{this, "PushForce"};
    SharedColor Color{this, "Color", kWhite};  // not read: the colour is the element's
    Setting<game::DamageShowType> DamageShowType{this, "DamageShowType"};

    // `IsUseInputHero` is final: if `InputHero` is then empty, there is no fallback to the other
    // two and the task fails. Otherwise the tree's own hero goes before the global one.
    Handle<IAttacker> AttackerInitiator() const {
        if (*IsUseInputHero) return *InputHero;
        if (_hero) return _hero;
        return _heroGlobal;
    }

    TaskStatus tick() override {
        const Handle<IAttacker> attacker = AttackerInitiator();
        if (!attacker) return Failure;
        // The row is looked up once for all targets. An element without a row gives white numbers.
        const auto element = skillRow<AttackAttributeConfig>(static_cast<int>(attacker->AttackAttributeType()));
        const engine::Color color = element ? element->DamageColor : kWhite;
        for (const auto& enemy : unitsOf(*Target, Targets)) {
            // The damage is rounded up before the coefficient comes in, which is handed over
            // separately: 2.1 goes in as 3.
            enemy->Damage(ceilToInt(*AttackDamage), *DamageCoefficient, color, attacker, *DamageShowType);
            // A force of 0 or less skips the push but not the damage. Enemies without an
            // `EnemyAutoMove` are hurt and stay unpushed.
            if (*PushForce <= 0) continue;
            if (const auto walker = enemy->gameObject().get<EnemyAutoMove>()) walker->AddForce(*PushForce);
        }
        return Success;
    }
};

class EnemyHeal final : public TreeAction {
    SharedEnemy TargetEnemy{this, "TargetEnemy"};
    SharedBool IsPercentage{this, "IsPercentage"};
    SharedFloat Percentage{this, "Percentage"};
    SharedInt Health{this, "Health"};

    TaskStatus tick() override {
        if (!*TargetEnemy) return Failure;
        // `Percentage` is a fraction of the full health, not a number out of 100, and the result
        // is rounded down: 0.25 of 90 heals 22.
        TargetEnemy->Heal(*IsPercentage ? floorToInt(*Percentage * TargetEnemy->MaxHp()) : *Health, kGreen);
        return Success;
    }
};

// Stops count: two of them need two releases.
class EnemyMoveSwitch final : public EnemyAction {
    SharedBool Stop{this, "Stop", true};

    TaskStatus tick() override {
        if (!_enemy) return Failure;
        // `Block` is a counter and not a flag, and every mover on the object gets the same change.
        // A task with `Stop` off must therefore match an earlier one with it on, or the count ends
        // up lower than it began.
        for (const auto& mover : _enemy->gameObject().getAll<EnemyMoveBase>()) mover->Block += *Stop ? 1 : -1;
        return Success;
    }
};

class EnemySuicideAction final : public EnemyAction {
    TaskStatus tick() override {
        if (!_enemy) return Failure;
        _enemy->Die(false, nullptr);
        return Success;
    }
};

// -- Heroes

// Only tests that the running battle has the slot (row, column).
class ChangeHeroGrade final : public EnemyAction {
    SharedVector2Int TargetIndex{this, "TargetIndex"};
    SharedInt HeroGrade{this, "HeroGrade"};

    TaskStatus tick() override {
        // The board is null when no battle is set, and the test then fails before it looks for the
        // slot.
        const auto& board = StaticData::Instance().GameControl;
        return successIf(board && board->findGridByPos(*TargetIndex));
    }
};

// Only tests that there are two heroes to swap.
class SwapHeroLocation final : public TreeAction {
    SharedHero HeroStart{this, "HeroStart"};
    SharedHero HeroEnd{this, "HeroEnd"};

    TaskStatus tick() override { return successIf(*HeroStart && *HeroEnd && *HeroStart != *HeroEnd); }
};

class ClearEnemyDeadKilledData final : public HeroAction {
    TaskStatus tick() override {
        const auto monitor = gameObject().get<HeroEnemyDeadMonitor>();
        if (!monitor) return Failure;
        // Emptied in place and not replaced, so whoever holds the same list sees it empty too. The
        // count is reset along with it to keep the two in step.
        monitor->EnemyDeadPositions->clear();
        monitor->KillEnemyCount = 0;
        return Success;
    }
};

// -- Projectiles

// Each tick is one hit. With a `MaxHitCount` of 0 or less, hits never use the projectile up.
class FireOutRecycle final : public TreeAction {
    SharedInt MaxHitCount{this, "MaxHitCount", 1};
    SharedBool ForcedRecycle{this, "ForcedRecycle"};

    TaskStatus tick() override {
        // An inactive object neither counts the hit nor is freed.
        if (!gameObject().activeSelf()) return Success;
        // The count goes up only if the first two tests let it. With a `MaxHitCount` of 3, ticks
        // one and two bring `hits_` to 1 and 2 and return; the third makes it 3 and goes on to
        // free the object. A forced recycle frees at once.
        if (!*ForcedRecycle && (*MaxHitCount <= 0 || ++hits_ < *MaxHitCount)) return Success;
        hits_ = 0;
        AssetManager::Instance().FreeGameObject(gameObject());
        return Success;
    }
    // Hits add up over the ticks of one run of the tree and don't carry into the next.
    void onTreeComplete() override { hits_ = 0; }

    int hits_ = 0;
};

class FireOutVelocityOperator final : public TreeAction {
    enum class Operation { Get, Set, Add, Subtract, Multiply, Divide };
    Setting<Operation> OperationType{this, "OperationType"};
    SharedVector2 Velocity{this, "Velocity"};

    TaskStatus tick() override {
        const auto mover = gameObject().get<FireOutAutoMove>();
        if (!mover) return Failure;
        switch (*OperationType) {
            // `Get` is the one case that writes the task's field; the others change the projectile
            // and leave `Velocity` alone.
            case Operation::Get: Velocity = mover->Velocity; break;
            case Operation::Set: mover->Velocity = *Velocity; break;
            case Operation::Add: mover->Velocity += *Velocity; break;
            case Operation::Subtract: mover->Velocity -= *Velocity; break;
            case Operation::Multiply: mover->Velocity *= *Velocity; break;
            case Operation::Divide: mover->Velocity /= *Velocity; break;
        }
        return Success;
    }
    void onReset() override { OperationType.reset(); }
};

// -- Waits

template <class Base>
class TimedWait : public Base {
protected:
    TaskStatus pass(float seconds) {
        // Time is added before the test, so the first tick already counts. A wait of 1 with steps
        // of 0.4 runs at 0.4 and 0.8 and succeeds at 1.2, which is also the time put out. A wait
        // of 0 ends on its first tick.
        interval += seconds;
        OutPutPassedTime = interval;
        return waitDuration > interval ? TaskStatus::Running : TaskStatus::Success;
    }

private:
    SharedFloat waitTime{this, "waitTime", 1};
    SharedBool randomWait{this, "randomWait"};
    SharedFloat randomWaitMin{this, "randomWaitMin", 1};
    SharedFloat randomWaitMax{this, "randomWaitMax", 1};
    SharedFloat OutPutPassedTime{this, "OutPutPassedTime"};

    void onStart() override {
        interval = 0;
        // Drawn once at the start, so that a random wait keeps its length from tick to tick.
        waitDuration = *randomWait ? randomRange(*randomWaitMin, *randomWaitMax) : *waitTime;
    }
    // `OutPutPassedTime` is not among these: the time of the last wait stays readable.
    void onReset() override { resetFields(waitTime, randomWait, randomWaitMin, randomWaitMax); }

    float waitDuration = 0;
    float interval = 0;
};

class WaitTimeScale final : public TimedWait<TreeAction> {
    TaskStatus tick() override { return pass(Time::delta()); }
};

// A slowed enemy waits longer, and a frozen one for as long as it is frozen.
class WaitByEnemySpeedRate final : public TimedWait<EnemyAction> {
    // The rate scales the step and not the duration. At a rate of 0.5 a wait of 1 takes two
    // seconds, and at 0 nothing is added. The enemy is tested on each tick, so losing it midway
    // ends the wait with Failure.
    TaskStatus tick() override { return _enemy ? pass(Time::delta() * _enemy->SpeedRate()) : Failure; }
};

}  // namespace

void registerActions() {
    // The classes are local to this file, so a new task can be reached from outside only once it
    // is listed here.
    registerTasks<DamageEnemies, EnemyHeal, EnemyMoveSwitch, EnemySuicideAction, ChangeHeroGrade, SwapHeroLocation,
                  ClearEnemyDeadKilledData, FireOutRecycle, FireOutVelocityOperator, WaitTimeScale,
                  WaitByEnemySpeedRate>();
}

}  // namespace game::behaviors
