/*
 * Moves projectiles frame by frame and returns their objects once a distance, a time or a spiral
 * has run out. Objects are used again, so counters are reset in `onEnable` or, for the circling
 * flight, in `Setup`, without which it stands still. Timed recycling waits on a tween instead of
 * `update`, and the rotation helper only reads positions that other code has changed.
 */
#include "skills/motion/fire_out_flights.h"

#include "boot/asset_manager.h"
#include "engine/scene/fields.h"
#include "skills/motion/tween_module_extend.h"

namespace game {

// The length is never negative, so the callers' totals grow whichever way the velocity points.
float FireOutFlight::fly(Vec2 velocity) {
    const Vec2 step = velocity * Time::delta();
    gameObject().setPosition(gameObject().position() + toVec3(step));
    return glm::length(step);
}

void FireOutFlight::freeObject() {
    AssetManager::Instance().FreeGameObject(gameObject());
}

// -- Straight

void FireOutAutoMove::fields(Fields& f) {
    f("_velocity", Velocity);
    f("_maxDistance", MaxDistance);
}

void FireOutAutoMove::onEnable() {
    _distance = 0;
    _gamePause = false;
}

void FireOutAutoMove::update() {
    if (_gamePause) return;
    _distance += fly(Velocity);
    if (_distance >= MaxDistance) freeObject();
}

// -- Out and back

void FireOutPingPongMove::fields(Fields& f) {
    f("_velocity", Velocity);
    f("_backDistance", BackDistance);
}

void FireOutPingPongMove::onEnable() {
    _moveDistance = 0;
    _isBack = _gamePause = false;
}

void FireOutPingPongMove::update() {
    if (_gamePause) return;
    _moveDistance += fly(Velocity);
    if (_moveDistance <= BackDistance) return;
    // The exchange sets the flag and gives its old value: the first leg turns round, the second
    // frees the object. With a back distance of 5 and steps of 2, both legs end at 6, because the
    // count restarts at zero.
    if (std::exchange(_isBack, true)) return freeObject();
    _moveDistance = 0;
    Velocity = -Velocity;
}

// -- Circling

void FireOutCircleMove::fields(Fields& f) {
    f("AngularSpeed", AngularSpeed);
    f("Radius", Radius);
    f("RadiusVarietySpeed", RadiusVarietySpeed);
    f("StartAngle", StartAngle);
    f("Duration", Duration);
    f("Center", Center);
}

// The settings must be filled in before this call. The radius starts above zero because `update`
// normalizes the offset, and a zero offset would have no direction to keep.
void FireOutCircleMove::Setup() {
    _curDuration = 0;
    _end = _gamePause = false;
    _initialized = true;
    _start = RadiusVarietySpeed > 0;
    _currentRadius = _start ? kSmallestRadius : Radius;
    InitializePosition(Center, StartAngle);
}

void FireOutCircleMove::InitializePosition(Vec2 center, float angle) {
    _center = center;
    // The minus sign makes angles run clockwise. A radius of 2 at 90 degrees gives the offset (2,
    // 0), to the right of the centre.
    _localDiraction = rotated({0, _currentRadius}, -angle);
    gameObject().setPosition(toVec3(_center + _localDiraction));
}

void FireOutCircleMove::update() {
    if (_gamePause || !_initialized) return;
    const float deltaTime = Time::delta();
    if (_start && RadiusVarietySpeed > 0) {
        _currentRadius = std::min(_currentRadius + deltaTime * RadiusVarietySpeed, Radius);
        _start = _currentRadius < Radius;
    }
    if (_end) {
        _currentRadius -= deltaTime * RadiusVarietySpeed;
        // Without a spiral speed the radius could not shrink, so the flight ends at once.
        if (RadiusVarietySpeed <= 0 || _currentRadius <= kSmallestRadius) return Recycle();
    }
    // Normalizing strips the last frame's radius before the new one is applied, so changes in
    // radius and angle do not disturb each other.
    _localDiraction = rotated(normalized(_localDiraction), -AngularSpeed * deltaTime) * _currentRadius;
    gameObject().setPosition(toVec3(_center + _localDiraction));
    if (_end) return;
    // `Duration` includes the spiral out but not the spiral in. With a radius of 5, a spiral speed
    // of 5 and a duration of 3, it spends about one second going out, two circling and one more
    // coming in.
    _curDuration += deltaTime;
    _end = _curDuration >= Duration;
    // Growing on while it shrinks would hold the radius still, and the flight would never end.
    if (_end) _start = false;
}

// Clearing `_initialized` keeps `update` idle until the next `Setup`.
void FireOutCircleMove::Recycle() {
    _start = _end = _initialized = _gamePause = false;
    _center = _localDiraction = Center = Vec2(0);
    _currentRadius = kSmallestRadius;
    _curDuration = AngularSpeed = Radius = RadiusVarietySpeed = StartAngle = Duration = 0;
    freeObject();
}

// -- Helpers

void FireOutAutoRecycle::fields(Fields& f) {
    f("_delayRecycle", _delayRecycle);
}

void FireOutAutoRecycle::onEnable() {
    TweenModuleExtend::Delay(&gameObject(), _delayRecycle).onComplete({this, &FireOutAutoRecycle::Recycle});
}

void FireOutAutoRecycle::onDisable() {
    // A wait left running could free the object in the middle of its next use.
    killTweens(&gameObject());
}

void FireOutAutoRecycle::OnGamePause() {
    pauseTweens(&gameObject());
}

void FireOutAutoRecycle::OnGameResume() {
    playTweens(&gameObject());
}

void SyncRotation::update() {
    const Vec2 position = gameObject().position();
    // Standing still gives no direction, so the last angle stays. The stored position stays too,
    // which lets tiny moves add up until they count.
    if (nearlyEqual(position, _previousPosition)) return;
    gameObject().setEulerAngles({0, 0, signedAngle({0, 1}, position - _previousPosition)});
    _previousPosition = position;
}

}  // namespace game
