/*
 * Computes positions: blends, points along Bezier curves, random points in a disc and slot numbers
 * that alternate around a middle. The curve and disc functions lean on shared helpers and adapt
 * their results. The half-slot variants build on the whole-number slots.
 */
#include "util/commonfun/placement.h"

#include "core/tweens/tween_functions.h"
#include "util/bezier_utils.h"

namespace game::Commonfun {

Vec3 Vector3Lerp2(Vec3 form, Vec3 to, float value) {
    // From -2 to 4 a value of 1 gives -2 + (4 - 2) = 0.
    return form + (glm::abs(to) - glm::abs(form)) * value;
}

Vec3 InverseTransformPoint(ObjectArg parent, ObjectArg item) {
    return parent->inverseTransformPoint(item->position());
}

Vec3 Bezier2(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t) {
    return Bezier_2(startPos, controlPos, endPos, t);
}

Vec3 Bezier_3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return BezierUtils::BezierPoint(p0, p1, p2, p3, t);
}

std::vector<Vec3> Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos, int _pointCount) {
    std::vector<Vec3> points;
    for (int i = 0; i < _pointCount; ++i) {
        // Four points lie at t = 0.25, 0.5, 0.75 and 1.
        points.push_back(Bezier2(startPos, controlPos, endPos, static_cast<float>(i + 1) / _pointCount));
    }
    return points;
}

std::vector<Vec3> RandonCircular(Vec3 origin, float radius, int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) points.push_back(RandonCircularXY(origin, radius, 0));
    return points;
}

Vec3 RandonCircularXY(Vec3 origin, float radius, float Range0) {
    // Drawn around zero on the ground, so that z can be turned into y before the origin is added.
    const Vec3 onGround = RandonCircularXZ(Vec3(0), radius, Range0);
    return origin + Vec3(onGround.x, onGround.z, 0);
}

int ChangeIndex(int index) {
    // Odd indices go right and even ones left: 3 gives 4 / 2 = 2, and 4 gives 5 / -2, cut to -2.
    // The wider type keeps the addition from overflowing at the largest int.
    return static_cast<int>((std::int64_t{index} + 1) / (index % 2 != 0 ? 2 : -2));
}

float ChangeIndex2(int index, bool isEven) {
    // Four slots land at -0.5, 0.5, -1.5 and 1.5, evenly around 0.
    return static_cast<float>(ChangeIndex(index)) - (isEven ? 0.5f : 0);
}

float ChangeIndex3(int index, bool isEven) {
    return static_cast<float>(ChangeIndex(index)) + (isEven ? 0.5f : 0);
}

}  // namespace game::Commonfun
