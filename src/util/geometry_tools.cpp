/*
 * Works out angles, rotations and circle tests from plain vectors. GetAngle has no sign;
 * VectorAngleY and VectorAngleZ add one from a cross product, and quat and quatUp build their
 * rotations on the latter through turning.
 */
#include "util/geometry_tools.h"

#include <glm/gtc/quaternion.hpp>

#include "core/prelude.h"

namespace game::Tools {
namespace {

glm::quat turning(Vec2 reference, Vec2 target, Vec2 owner) {
    // Points closer than 0.1 get no direction, which keeps a near-zero vector from being
    // normalised.
    const Vec2 direction = glm::distance(target, owner) > 0.1f ? normalized(owner - target) : Vec2(0);
    return glm::angleAxis(VectorAngleZ(direction, reference) * kDegToRad, Vec3(0, 0, 1));
}

}  // namespace

float GetAngle(Vec3 a, Vec3 b) {
    return angleBetween(a, b);
}

float getLookAngle(Vec3 from, Vec3 to, float pianyiAngle) {
    return angleOf(Vec2(from - to)) + pianyiAngle;
}

float VectorAngleY(Vec3 from, Vec3 to) {
    const float angle = GetAngle(from, to);
    return glm::cross(from, to).y < 0 ? -angle : angle;
}

float VectorAngleZ(Vec2 from, Vec2 to) {
    const float angle = GetAngle(toVec3(from), toVec3(to));
    // From (1, 0) to (0, 1) the cross product is 1, so the result is -90.
    return from.x * to.y - from.y * to.x > 0 ? -angle : angle;
}

Vec3 getCircle(Vec3 centerPos, float r, float a) {
    const float radians = a * kPi / 180;
    return centerPos + Vec3(std::cos(radians) * r, std::sin(radians) * r, 0);
}

bool Circle(Vec3 circle1pos, float r1, Vec3 circle2pos, float r2) {
    // Both sides are squares, which saves the root. Circles that just touch do not overlap.
    return FastDistance(circle1pos, circle2pos) < (r1 + r2) * (r1 + r2);
}

glm::quat quat(Vec2 InputTarget, Vec2 OwnerEntity) {
    return turning({1, 0}, InputTarget, OwnerEntity);
}

glm::quat quatUp(Vec2 InputTarget, Vec2 OwnerEntity) {
    return turning({0, 1}, InputTarget, OwnerEntity);
}

float getXuanZhuanAngle(const glm::quat& q1, const glm::quat& q2) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cut-off
    // keeps rounding above 1 away from acos, and turns angles below about 0.16 degrees into 0.
    const float closeness = std::abs(glm::dot(q1, q2));
    return closeness > 0.999999f ? 0 : 2 * std::acos(closeness) * kRadToDeg;
}

}  // namespace game::Tools
