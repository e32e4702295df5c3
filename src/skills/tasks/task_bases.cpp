/*
 * Finds the unit a task acts for when it wakes: a unit on its own object wins, and otherwise a
 * projectile there is asked who fired it.
 */
#include "skills/tasks/task_bases.h"

#include "skills/units/fire_out.h"

namespace game::behaviors {
namespace {

// The member pointer says which firer to ask for, so one lookup serves both sides.
template <class Unit>
Handle<Unit> ownOrFirer(const GameObject& object, const Handle<Unit>& (FireOut::*firer)() const) {
    if (const auto own = object.get<Unit>()) return own;
    const auto projectile = object.get<FireOut>();
    return projectile ? (projectile.get()->*firer)() : nullptr;
}

}  // namespace

void HeroAction::onWake() {
    _hero = ownOrFirer(gameObject(), &FireOut::Hero);
    _heroGlobal = gameObject().get<HeroGlobal>();
}

void EnemyAction::onWake() {
    _enemy = ownOrFirer(gameObject(), &FireOut::Enemy);
}

// Without the base call, _hero and _heroGlobal would stay null.
void ElementAction::onWake() {
    HeroAction::onWake();
    _enemy = ownOrFirer(gameObject(), &FireOut::Enemy);
}

void HeroConditional::onWake() {
    _hero = ownOrFirer(gameObject(), &FireOut::Hero);
}

}  // namespace game::behaviors
