/*
 * Keeps the timing of an enemy's movement and leaves the path itself to OnMove. Each step advances
 * one timer and checks it against the delay, duration and loop. Inside that window, PrepareMove
 * runs once before the first move, and a push replaces the move until it has faded.
 */
#include "skills/motion/enemy_move_base.h"

#include "engine/scene/fields.h"
#include "skills/units/enemy.h"

namespace game {

void EnemyMoveBase::fields(Fields& f) {
    f("_endless", _endless);
    f("_duration", _duration);
    f("_delay", _delay);
    f("_loop", _loop);
    f("_loopCD", _loopCD);
    f("_mainInitiator", _mainInitiator);
    f("_pushThreshold", _pushThreshold);
    f("PushResistance", PushResistance);
}

void EnemyMoveBase::onEnable() {
    EnemyAIBase::onEnable();
    _moveStarted = false;
}

void EnemyMoveBase::OnStartFight() {
    _fullTimer = _pushForce = _attenuateValue = _pushResistance = 0;
    EnemyAIBase::OnStartFight();
}

bool EnemyMoveBase::isInWindow() const {
    if (_fullTimer < _delay) return false;
    if (_endless) return true;
    // Without a loop, a delay of 1 and a duration of 3 let it move while the timer is between 1
    // and 4.
    return (_loop ? GetLoopedTimer() : _fullTimer - _delay) <= _duration;
}

void EnemyMoveBase::OnUpdate() {
    const float deltaTime = Time::delta();
    _fullTimer += deltaTime;
    if (!isInWindow()) return;
    if (!std::exchange(_moveStarted, true)) PrepareMove();
    if (_attenuateValue > 0) return OnPushForce(deltaTime);
    OnMove(deltaTime);
}

void EnemyMoveBase::AddForce(float force) {
    // Each push weakens the next. With a PushResistance of 0.3, a force of 5 below the threshold
    // counts as 5 at first and fades over one second; the second counts as 3.5 and fades over 0.7.
    // Once the resistance reaches 1, pushes do nothing.
    _attenuateValue = 1 - _pushResistance;
    _pushForce = std::min(force, _pushThreshold) * _attenuateValue;
    _pushResistance = clamp01(_pushResistance + PushResistance);
}

// The step is per frame, whatever the frame's length.
void EnemyMoveBase::OnPushForce(float deltaTime) {
    moveBy({0, _pushForce * _attenuateValue});
    _attenuateValue = std::max(0.0f, _attenuateValue - deltaTime);
}

void EnemyMoveBase::walkDown(float deltaTime) {
    moveBy({0, -Owner().Speed() * deltaTime});
}

}  // namespace game
