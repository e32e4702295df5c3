/*
 * Turns control points into Bezier point lists and lets a tween carry the projectile along them.
 * `follow` keeps the flight's one tween in `_pathAnim`, which pausing, resuming and disabling act
 * on. The out-and-back flight frees its object on completion, while the lob only sets a flag for
 * its caller to read through `End`.
 */
#include "skills/motion/fire_out_paths.h"

#include "engine/scene/fields.h"
#include "util/bezier_utils.h"

namespace game {

Tween FireOutPathFlight::follow(std::vector<Vec3> wayPoints, float seconds) {
    // The old tween has to go before its handle is overwritten; afterwards nothing here could stop
    // it from moving the object.
    _pathAnim.kill();
    return _pathAnim = tweenPath(gameObject(), std::move(wayPoints), seconds);
}

void FireOutBezierPingPongMove::fields(Fields& f) {
    f("_velocity", _velocity);
    f("_backDistance", _backDistance);
    f("_moveTime", _moveTime);
    f("_toControlPoints", _toControlPoints);
    f("_backControlPoints", _backControlPoints);
    f("SegmentCount", SegmentCount);
}

std::vector<Vec3> FireOutBezierPingPongMove::curve(const Vec3& from, const std::vector<Vec2>& controlOffsets,
                                                   const Vec3& to) const {
    std::vector<Vec3> controls{from};
    // Offsets count from where the object stands, not from `from`. The curve back therefore also
    // measures its control points from the start of the flight.
    for (const Vec2& offset : controlOffsets) controls.push_back(toVec3(Vec2(gameObject().position()) + offset));
    controls.push_back(to);
    return BezierUtils::GetBezierPointList(SegmentCount, controls);
}

void FireOutBezierPingPongMove::InitBezier() {
    const Vec3 startPoint = gameObject().position();
    // From (0, 0) with velocity (0, 8) and a back distance of 4, the turning point is (0, 4).
    const Vec3 endPoint = startPoint + toVec3(normalized(_velocity) * _backDistance);
    std::vector<Vec3> wayPoints = curve(startPoint, _toControlPoints, endPoint);
    // Both curves form one path, so `_moveTime` covers the whole trip.
    for (const Vec3& point : curve(endPoint, _backControlPoints, startPoint)) wayPoints.push_back(point);
    follow(std::move(wayPoints), _moveTime).onComplete({this, [this] { freeObject(); }});
}

void FireOutProjecticalMove::fields(Fields& f) {
    f("MoveSpeed", MoveSpeed);
    f("_segmentNumber", _segmentNumber);
    f("height", height);
    f("width", width);
}

void FireOutProjecticalMove::DoStart() {
    const Vec2 startPoint = gameObject().position();
    const Vec2 way = glm::abs(TargetPosition - startPoint);
    // With a start of (0, 0), a target of (4, 2), width 0.5 and height 1, the bend lies at (2, 4).
    // The absolute way keeps a positive height above the target even when the lob goes downward.
    const Vec2 bend = TargetPosition + Vec2(-width, height) * way;
    const float distance = glm::length(way);
    std::vector<Vec3> wayPoints = BezierUtils::GetBezierPointList(
        toInt(distance * _segmentNumber), {toVec3(startPoint), toVec3(bend), toVec3(TargetPosition)});

    // A lob too short for a path, or one without speed, would never land.
    _end = wayPoints.empty() || MoveSpeed <= 0;
    if (_end) {
        // An earlier lob may still be in flight and would pull the object off the target.
        _pathAnim.kill();
        return gameObject().setPosition(toVec3(TargetPosition));
    }
    // The time follows from the straight distance, not the length of the arc: 6 units at speed 3
    // take 2 seconds.
    follow(std::move(wayPoints), distance / MoveSpeed).ease(Ease::Linear).onComplete({this, [this] { _end = true; }});
}

}  // namespace game
