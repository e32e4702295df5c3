// Distances, angles and circles. Angles are in degrees.
#pragma once

#include <glm/fwd.hpp>

#include "engine/base/math.h"

namespace game::Tools {

// The *square* of the distance.
inline float FastDistance(engine::Vec3 position1, engine::Vec3 position2) {
    return engine::lengthSquared(position1 - position2);
}

// From 0 to 180.
float GetAngle(engine::Vec3 a, engine::Vec3 b);
// The direction from `to` to `from`, counter-clockwise from the x axis, plus an offset ("pianyi"). A picture drawn
// pointing up faces its target with getLookAngle(target, position, -90).
float getLookAngle(engine::Vec3 from, engine::Vec3 to, float pianyiAngle = 0);
// The angle between the two; negative when the turn about the y axis is.
float VectorAngleY(engine::Vec3 from, engine::Vec3 to);
// The angle between the two; negative when the turn is counter-clockwise.
float VectorAngleZ(engine::Vec2 from, engine::Vec2 to);

// The point at angle `a` on a circle of radius `r`.
engine::Vec3 getCircle(engine::Vec3 centerPos, float r, float a);
// The two circles overlap.
bool Circle(engine::Vec3 circle1pos, float r1, engine::Vec3 circle2pos, float r2);

// The rotation about z that turns the right, or the up, direction to point from the target to the owner.
glm::quat quat(engine::Vec2 InputTarget, engine::Vec2 OwnerEntity);
glm::quat quatUp(engine::Vec2 InputTarget, engine::Vec2 OwnerEntity);
// The angle between two rotations ("xuanzhuan").
float getXuanZhuanAngle(const glm::quat& q1, const glm::quat& q2);

}  // namespace game::Tools
