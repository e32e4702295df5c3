/*
 * Drifts in random directions while it holds a block on the object's other AI components, then
 * walks home and destroys itself. Enabling raises their `Block` counters and disabling lowers
 * them, so the two must stay paired. `End` only sets a flag, which the next update reads.
 */
#include "skills/motion/enemy_random_move.h"

#include "engine/base/random.h"
#include "skills/units/enemy.h"

namespace game {

void EnemyRandomMove::onEnable() {
    EnemyAIBase::onEnable();
    blocked_ = gameObject().getAll<EnemyAIBase>();
    std::erase(blocked_, Handle<EnemyAIBase>(this));
    for (const auto& other : blocked_) ++other->Block;
    turn();
}

void EnemyRandomMove::onDisable() {
    // The exchange empties the list first, so a second disabling cannot lower the counters twice.
    for (const auto& other : std::exchange(blocked_, {})) {
        if (other) --other->Block;
    }
}

// It is left from a life that ended without a death. The others clear their own blocks as they start.
void EnemyRandomMove::OnStartFight() {
    // The list must be empty before the destruction, or the disabling would lower counters that
    // start again from zero.
    blocked_.clear();
    destroyNow();
}

void EnemyRandomMove::turn() {
    turnTimer_ = 0;
    turnTime_ = randomRange(TurnIntervalMin, TurnIntervalMax);
    direction_.x = randomRange(-1, 2);
    // The range leans upward, so the enemy mostly retreats up the field.
    direction_.y = randomRange(-0.1f, 1.0f);
}

void EnemyRandomMove::OnUpdate() {
    if (Owner().Dead()) return destroyNow();
    const float step = Owner().Speed() * Time::delta() * Speed;
    if (returning_) return walkBack(step);
    turnTimer_ += Time::delta();
    if (turnTimer_ > turnTime_) turn();
    gameObject().translate(toVec3(direction_ * step));
}

void EnemyRandomMove::walkBack(float step) {
    constexpr float kCloseEnough = 0.01f;
    const Vec3 home = toVec3(FromPosition);
    const Vec3 position = moveTowards(gameObject().position(), home, step);
    const bool arrived = glm::distance(position, home) <= kCloseEnough;
    gameObject().setPosition(arrived ? home : position);
    if (arrived) destroyNow();
}

}  // namespace game
