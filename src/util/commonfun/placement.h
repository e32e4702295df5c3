// Places for things: vector arithmetic, points on curves and in discs, and slots that fill from the middle.
#pragma once

#include <vector>

#include "util/object_arg.h"

namespace game::Commonfun {

inline Vec3 Vector3MulVector3(Vec3 a, Vec3 b) {
    return a * b;
}
inline Vec3 CombineVector2(Vec2 v) {
    return toVec3(v);
}
// Moves by the difference of the components' *absolute* values, so it need not end at `to`.
Vec3 Vector3Lerp2(Vec3 form, Vec3 to, float value);
// Where `item` stands in the space of `parent`.
Vec3 InverseTransformPoint(ObjectArg parent, ObjectArg item);

Vec3 Bezier2(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t);
Vec3 Bezier_3(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
// Ends on `endPos`, and leaves `startPos` out.
std::vector<Vec3> Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos, int _pointCount);

// Random points of an upright disc; `Range0` is the share of its area that a hole in the middle takes.
std::vector<Vec3> RandonCircular(Vec3 origin, float radius, int count);
Vec3 RandonCircularXY(Vec3 origin, float radius, float Range0);

// 0, 1, -1, 2, -2... The other two centre an even number of slots, by half a slot to the left or to the right.
int ChangeIndex(int index);
float ChangeIndex2(int index, bool isEven);
float ChangeIndex3(int index, bool isEven);

}  // namespace game::Commonfun
