/*
 * Moves skill projectiles frame by frame, either steering towards a target or wandering. The
 * homing one keeps a unit direction and turns it while its speed eases towards the final value; it
 * stands still without a target. The wandering one keeps a velocity and replaces it after each set
 * distance. Both skip their update while paused.
 */
#include "battle/skill_parts/fire_out_movers.h"

#include "engine/base/random.h"
#include "engine/scene/fields.h"

namespace game {

void FireOutMoveToTarget::fields(Fields& f) {
    f("_initalMoveSpeed", _initalMoveSpeed);
    f("_finalMoveSpeed", _finalMoveSpeed);
    f("_moveSpeedAccelerateDuration", _moveSpeedAccelerateDuration);
    f("_initalAngularSpeed", _initalAngularSpeed);
    f("_angularAccelerationSpeed", _angularAccelerationSpeed);
}

void FireOutMoveToTarget::setTarget(Handle<GameObject> target) {
    _target = std::move(target);
    _currentMoveSpeed = _initalMoveSpeed;
    _currentAngularSpeed = _initalAngularSpeed;
    _currentMoveAcceleration = 0;
    // Only a mover without a direction gets one, so a change of target in flight causes no sudden
    // turn.
    if (_target && nearlyEqual(_currentDirection, Vec2(0))) _currentDirection = normalized(-offsetToTarget());
}

void FireOutMoveToTarget::update() {
    if (_gamePause || !_target) return;
    const float delta = Time::delta();
    // Right on the target there is no direction to normalise, so straight up stands in.
    const Vec2 toTarget = offsetToTarget() == Vec2(0) ? Vec2(0, 1) : normalized(offsetToTarget());
    _currentMoveSpeed =
        smoothDamp(_currentMoveSpeed, _finalMoveSpeed, _currentMoveAcceleration, _moveSpeedAccelerateDuration, delta);

    // The cross product of two unit vectors is the sine of the angle between them, positive when
    // the target lies to the left. Heading (1, 0) with the target at (0, 1) gives 1, the full
    // turning speed; the turn weakens as the two line up.
    const float leftward = _currentDirection.x * toTarget.y - _currentDirection.y * toTarget.x;
    _currentDirection = rotated(_currentDirection, delta * _currentAngularSpeed * leftward);
    if (_angularAccelerationSpeed > 0) {
        _currentAngularSpeed = std::max(_currentAngularSpeed + _angularAccelerationSpeed * delta, 0.0f);
    }
    gameObject().setPosition(gameObject().position() + toVec3(_currentDirection * _currentMoveSpeed * delta));
}

void FireOutRandomMove::fields(Fields& f) {
    f("_moveSpeed", _moveSpeed);
    f("_xDirectionRandomRange", _xDirectionRandomRange);
    f("_yDirectionRandomRange", _yDirectionRandomRange);
    f("_moveDistanceSwitchDirection", _moveDistanceSwitchDirection);
}

Vec2 FireOutRandomMove::GetRandomDirection() const {
    const float x = randomRange(_xDirectionRandomRange.x, _xDirectionRandomRange.y);
    const float y = randomRange(_yDirectionRandomRange.x, _yDirectionRandomRange.y);
    // The ranges shape only the direction. A draw of (3, 4) at speed 10 becomes (6, 8).
    return normalized(Vec2(x, y)) * _moveSpeed;
}

void FireOutRandomMove::update() {
    if (_gamePause) return;
    const Vec2 step = _velocity * Time::delta();
    gameObject().setPosition(gameObject().position() + toVec3(step));
    _currentMoveDistance += glm::length(step);
    if (_currentMoveDistance < _moveDistanceSwitchDirection) return;
    // Keeps the excess for the next stretch: 5.2 covered of 5 leaves 0.2.
    _currentMoveDistance -= _moveDistanceSwitchDirection;
    _velocity = GetRandomDirection();
}

}  // namespace game
