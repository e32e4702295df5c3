/*
 * Converts between directions and angles, and measures the gap between two angles. Bearings go
 * through XYToAngle, while the two look-at functions build on angleOf instead.
 */
#include "util/commonfun/bearings.h"

namespace game::Commonfun {

float XYToAngle(Vec2 direction) {
    // With x passed first, the angle grows clockwise from +y: (1, 0) gives 90, and (-1, 0) gives
    // -90, which becomes 270. A zero vector gives 360.
    const float angle = std::atan2(direction.x, direction.y) * kRadToDeg;
    return angle > 0 ? angle : angle + 360;
}

float PostionToAngle(ObjectArg t1, ObjectArg t2) {
    const Vec3 offset = t1->position() - t2->position();
    return XYToAngle({offset.x, offset.z});
}

float PostionToAngle2(ObjectArg t1, ObjectArg t2) {
    return XYToAngle(Vec2(t1->position() - t2->position()));
}

Vec2 AngleForceToXY(float angle, float force) {
    // Sine goes to x and cosine to y, to match XYToAngle: 90 with force 2 gives about (2, 0).
    return Vec2(std::sin(angle * kDegToRad), std::cos(angle * kDegToRad)) * force;
}

float LookAtTarget(const Handle<GameObject>& t, const Handle<GameObject>& target) {
    if (!t || !target) return 0;
    const Vec3 offset = target->position() - t->position();
    return -angleOf({offset.x, offset.z});
}

void UILookAtTarget(const Handle<GameObject>& item, const Handle<GameObject>& target) {
    // Adding 270 is a quarter turn back, since the picture points up at rest.
    if (item && target) item->setEulerAngles({0, 0, angleOf(Vec2(target->position() - item->position())) + 270});
}

float DiffValue(float curr, float target) {
    const float difference = curr - target;
    // 10 less 350 is -340, which becomes 20. Only one full turn is ever added or taken off.
    if (difference < -180) return difference + 360;
    return difference > 180 ? difference - 360 : difference;
}

float AngleDifference(float currentAngle, float TargetAngle) {
    return std::abs(DiffValue(currentAngle, TargetAngle));
}

}  // namespace game::Commonfun
