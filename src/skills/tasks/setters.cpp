// Tasks that write into projectiles' movers, objects, and the variables of other trees.

#include "battle/skill_parts/fire_out_movers.h"
#include "engine/physics/collider.h"
#include "skills/motion/fire_out_paths.h"
#include "skills/tasks/task_bases.h"
#include "skills/units/behavior_skills.h"
#include "skills/units/fire_out.h"
#include "util/engine_extend.h"

namespace game::behaviors {
namespace {

// -- Projectiles

// Sets a mover of `FireOut`, or of the tree's own projectile.
template <class Mover>
class MoverSetter : public TreeAction {
    SharedFireOut FireOut{this, "FireOut"};

    virtual TaskStatus set(Mover& mover) = 0;
    // Finding the mover is the same for all subclasses, so it is final here, and set runs only
    // with a mover that exists. A missing projectile, or one without this kind of mover, gives
    // Failure.
    TaskStatus tick() final {
        // Written game::FireOut because the field FireOut hides the class name inside this
        // template.
        const Handle<game::FireOut> projectile = unitOrOn(FireOut, gameObject());
        const Handle<Mover> mover = projectile ? projectile->gameObject().get<Mover>() : nullptr;
        return mover ? set(*mover) : Failure;
    }
};

class SetFireOutAutoMoveDistance final : public MoverSetter<FireOutAutoMove> {
    SharedFloat MaxDistance{this, "MaxDistance"};

    TaskStatus set(FireOutAutoMove& mover) override {
        mover.MaxDistance = *MaxDistance;
        return Success;
    }
};

// Also turns the projectile that way.
class SetFireOutVelocity final : public MoverSetter<FireOutAutoMove> {
    SharedVector2 Velocity{this, "Velocity"};

    TaskStatus set(FireOutAutoMove& mover) override {
        // The angle is measured from straight up, so (0, 5) normalizes to (0, 1) and gives 0.
        // Speed plays no part in the rotation and stays in Velocity.
        EngineExtend::SetRotationAroundZ(mover.gameObject(), signedAngle({0, 1}, normalized(*Velocity)));
        mover.Velocity = *Velocity;
        return Success;
    }
};

class SetFireOutPingPongMove final : public MoverSetter<FireOutPingPongMove> {
    SharedVector2 Velocity{this, "Velocity"};
    SharedFloat BackDistance{this, "BackDistance"};

    TaskStatus set(FireOutPingPongMove& mover) override {
        mover.Velocity = *Velocity;
        mover.BackDistance = *BackDistance;
        return Success;
    }
};

// Without a target the projectile stops homing.
class SetFireOutMoveToTarget final : public MoverSetter<FireOutMoveToTarget> {
    SharedGameObject Target{this, "Target"};

    TaskStatus set(FireOutMoveToTarget& mover) override {
        mover.setTarget(*Target);
        return Success;
    }
};

class SetFireOutProjecticalTarget final : public MoverSetter<FireOutProjecticalMove> {
    SharedGameObject Target{this, "Target"};

    TaskStatus set(FireOutProjecticalMove& mover) override {
        if (!*Target) return Failure;
        // The mover gets the target's position of this moment. It is written before DoStart so
        // that the start already has it.
        mover.TargetPosition = Target->position();
        mover.DoStart();
        return Success;
    }
};

// -- Objects

class SetActive final : public TreeAction {
    SharedGameObject Target{this, "Target"};
    SharedString Find{this, "Find"};
    SharedBool Active{this, "Active"};

    TaskStatus tick() override {
        Handle<GameObject> object = objectOrOwn(Target);
        // A name in Find replaces the object by the search result, which may be null and then
        // leads to Failure. A blank name keeps the target or the task's own object.
        if (!isBlank(*Find)) object = object->find(*Find);
        if (!object) return Failure;
        object->setActive(*Active);
        return Success;
    }
};

class SetBoxCollider2DField final : public TargetAction<BoxCollider2D> {
    SharedVector2 storeSize{this, "storeSize"};
    SharedVector2 storeOffset{this, "storeOffset"};

    TaskStatus actOn(BoxCollider2D& box) override {
        box.setSize(*storeSize);
        // An offset that was left unset doesn't overwrite the collider's own, whereas the size is
        // always written.
        if (!storeOffset.isUnset()) box.setOffset(*storeOffset);
        return Success;
    }
    void onReset() override { resetFields(targetGameObject, storeSize, storeOffset); }
};

class SetGameObject final : public TreeAction {
    SharedGameObject Input{this, "Input"};
    SharedGameObject Store{this, "Store"};

    TaskStatus tick() override {
        Store = *Input;
        return Success;
    }
};

class GetGlobalGameObject final : public HeroAction {
    SharedGameObject OutPutGlobalGameObject{this, "OutPutGlobalGameObject"};  // there is none

    TaskStatus tick() override {
        OutPutGlobalGameObject = nullptr;
        return Success;
    }
};

// -- Other trees

// Takes `Count` off the bullets of the hero's first tree.
class SetShootBulletCount final : public HeroAction {
    static constexpr std::string_view kVariable = "ShootBulletCount";
    SharedInt Count{this, "Count"};

    TaskStatus tick() override {
        const auto host = _hero ? _hero->gameObject().get<HeroBehaviorSkill>() : nullptr;
        const int* bullets = host ? host->Behavior()->variables().find<int>(kVariable) : nullptr;
        // Leaves before anything is changed. A missing hero or host arrives here too, since both
        // make bullets null.
        if (!bullets) return Failure;
        // A pooled projectile may have served another hero before, whose count must not follow this one's.
        if (cachedFor_ != host) cacheCount = std::make_shared<VariableOf<int>>();
        cachedFor_ = host;
        // On the first run cachedFor_ was null and host wasn't, so cacheCount exists by now. The
        // old number is read before replace swaps the variable: with 5 bullets and a Count of 2
        // the tree gets 3, and the next run reads that 3 and stores 1.
        cacheCount->value = *bullets - *Count;
        host->Behavior()->variables().replace(kVariable, cacheCount);
        return Success;
    }

    std::shared_ptr<VariableOf<int>> cacheCount;
    Handle<HeroBehaviorSkill> cachedFor_;
};

class SetVariable final : public TreeAction {
    SharedString VariableName{this, "VariableName"};
    AnyField VaraibleValue{this, "VaraibleValue"};
    SharedGameObject TargetFireOut{this, "TargetFireOut"};
    SharedGameObject TargetHero{this, "TargetHero"};

    // Host is the component that owns the tree. Each one of that type on the target gets the
    // value, and a null target is skipped.
    template <class Host>
    void setOn(const Handle<GameObject>& target) {
        if (!target) return;
        for (const auto& host : target->getAll<Host>()) {
            host->Behavior()->variables().setValue(*VariableName, VaraibleValue.get());
        }
    }

    // Either target may be empty, and the task succeeds even if both are.
    TaskStatus tick() override {
        setOn<FireOutBehaviorSkill>(*TargetFireOut);
        setOn<HeroBehaviorSkill>(*TargetHero);
        return Success;
    }
};

class SetBehaviorVariable final : public TreeAction {
    SharedGameObject TargetGameObject{this, "TargetGameObject"};
    SharedString VariableName{this, "VariableName"};
    AnyField VariableValue{this, "VariableValue"};

    // Works on the BehaviorTree components directly, not through a skill host. Unlike SetVariable
    // it fails without a target, but an object that has no trees still gives Success.
    TaskStatus tick() override {
        if (!*TargetGameObject) return Failure;
        for (const auto& other : TargetGameObject->getAll<BehaviorTree>()) {
            other->variables().setValue(*VariableName, VariableValue.get());
        }
        return Success;
    }
};

}  // namespace

// The second call also passes "Setter." and the first doesn't, so moving a task between them
// changes how it is registered.
void registerSetters() {
    registerTasks<SetBoxCollider2DField, SetGameObject, GetGlobalGameObject, SetBehaviorVariable>();
    registerTasks<SetFireOutAutoMoveDistance, SetFireOutVelocity, SetFireOutPingPongMove, SetFireOutMoveToTarget,
                  SetFireOutProjecticalTarget, SetActive, SetShootBulletCount, SetVariable>("Setter.");
}

}  // namespace game::behaviors
