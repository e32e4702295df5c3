/*
 * Samples a quadratic curve from one object to the other into `_path`, bent towards a lifted
 * control point.
 */
#include "ui/widgets/move_bezier.h"

#include "engine/scene/fields.h"

namespace game {

void MoveBezier::fields(Fields& f) {
    f("startTrans", startTrans);
    f("endTrans", endTrans);
    f("segmentNum", segmentNum);
    f("controllerFloat", controllerFloat);
    f("hight", hight);
}

Vec3 MoveBezier::CalcControlPos() const {
    const Vec3 start = startTrans->position();
    const Vec3 way = endTrans->position() - start;
    // The inner product is level and square to the way, so the outer one is the most upward
    // direction square to it: a way along x lifts along y.
    const Vec3 lift = normalized(glm::cross(way, glm::cross(Vec3(0, 1, 0), way)));
    return start + controllerFloat * way + lift * (hight * glm::length(way));
}

Vec3 MoveBezier::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

void MoveBezier::GetBeizerList() {
    if (!startTrans || !endTrans) return;
    const Vec3 control = CalcControlPos();
    _path = {startTrans->position()};
    // Starts at 1, as the start is already stored: 3 segments give t of 1/3, 2/3 and 1, so four
    // points.
    for (int i = 1; i <= segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        _path.push_back(CalculateCubicBezierPoint(t, _path.front(), control, endTrans->position()));
    }
}

}  // namespace game
