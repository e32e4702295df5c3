// Directions as angles in degrees. A bearing is read like a compass: clockwise from straight ahead, which is 360 and
// never 0.
#pragma once

#include "util/object_arg.h"

namespace game::Commonfun {

// The bearing of a direction, with +y ahead.
float XYToAngle(Vec2 direction);
// The bearing of `t1` from `t2`: on the ground, with +z ahead, and on the screen, with +y ahead.
float PostionToAngle(ObjectArg t1, ObjectArg t2);
float PostionToAngle2(ObjectArg t1, ObjectArg t2);
// The vector of that bearing and length.
Vec2 AngleForceToXY(float angle, float force);

// The turn about y that points the object's x axis at the target; 0 when either is missing.
float LookAtTarget(const Handle<GameObject>& t, const Handle<GameObject>& target);
// Turns a picture that is drawn pointing up toward the target.
void UILookAtTarget(const Handle<GameObject>& item, const Handle<GameObject>& target);

// `curr` less `target`, the short way round, for angles up to one and a half turns apart.
float DiffValue(float curr, float target);
float AngleDifference(float currentAngle, float TargetAngle);

}  // namespace game::Commonfun
