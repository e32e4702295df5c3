// What the game's tree tasks share. The bases find, on waking, the unit that the tree acts for: the one on its own
// object, or else the one that fired it. A task whose unit or required input is missing fails.
#pragma once

#include <vector>

#include "engine/behavior/tree_registry.h"
#include "skills/tasks/shared_variables.h"
#include "skills/tasks/task_families.h"
#include "skills/units/enemy.h"
#include "skills/units/hero.h"

namespace game::behaviors {

class HeroAction : public TreeAction {
protected:
    void onWake() override;

    Handle<Hero> _hero;
    Handle<HeroGlobal> _heroGlobal;
};

class EnemyAction : public TreeAction {
protected:
    void onWake() override;

    Handle<Enemy> _enemy;
};

// For a tree of either side.
class ElementAction : public HeroAction {
protected:
    void onWake() override;

    // On whose behalf it casts buffs.
    template <class Provider>
    Handle<Provider> caster() const {
        if (_hero) return _hero;
        if (_enemy) return _enemy;
        return _heroGlobal;
    }

    Handle<Enemy> _enemy;
};

class HeroConditional : public TreeConditional {
protected:
    void onWake() override;

    Handle<Hero> _hero;
};

// Unlike the others, it doesn't look for a firer.
class EnemyConditional : public TreeConditional {
protected:
    void onWake() override { _enemy = gameObject().get<Enemy>(); }

    Handle<Enemy> _enemy;
};

// A component of a task's target, looked up again only when the target is another object.
template <class T>
struct Remembered {
    Handle<GameObject> object;
    Handle<T> part;

    void follow(GameObject& target) {
        if (object.get() == &target) return;
        object = target;
        if constexpr (std::is_same_v<T, GameObject>) {
            part = target;
        } else {
            part = target.get<T>();
        }
    }
};

// An action on one component of `targetGameObject`, or with T = GameObject on its transform.
template <class T>
class TargetAction : public TreeAction {
protected:
    SharedGameObject targetGameObject{this, "targetGameObject"};

    virtual TaskStatus actOn(T& part) = 0;

private:
    void onStart() final { target_.follow(objectOrOwn(targetGameObject)); }
    TaskStatus tick() final {
        if (target_.part) return actOn(*target_.part);
        logWarning("{} is null", std::is_same_v<T, GameObject> ? std::string_view("Transform") : typeName<T>());
        return Failure;
    }

    Remembered<T> target_;
};

template <class Unit>
Vec3 positionOf(const Handle<Unit>& unit) {
    return unit->gameObject().position();
}

// The unit in `input`, or else the one on `object`, or none.
template <class Unit>
Handle<Unit> unitOrOn(const SharedField<Handle<Unit>>& input, const Handle<GameObject>& object) {
    return *input || !object ? *input : object->get<Unit>();
}

// `first` and then the list, without those that are gone. It is a copy, safe to walk while units die.
template <class Unit>
std::vector<Handle<Unit>> unitsOf(const Handle<Unit>& first, const SharedUnitList<Unit>& list) {
    std::vector<Handle<Unit>> units{first};
    units.insert(units.end(), list->begin(), list->end());
    std::erase_if(units, [](const auto& unit) { return !unit; });
    return units;
}

inline bool isAlive(const Handle<Enemy>& enemy) {
    return enemy && !enemy->Dead();
}

}  // namespace game::behaviors
