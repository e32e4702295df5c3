// Where line segments cross, and how far things are from them and from each other.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace game::Commonfun {

// The segments a-b and c-d meet, their ends included. Parallel ones never do.
bool IsCrossingLine(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
// The same, seen from above.
bool IsCrossingLineV3(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
// They cross in space, at a point strictly inside both.
bool TryGetIntersectPoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

// The distance from `position` to the segment.
double pointToLine(Vec2 point1, Vec2 point2, Vec2 position);

// The *square* of the distance; 0 when either is missing.
float Distance(const Handle<GameObject>& t, const Handle<GameObject>& target);
// `transform` itself when there is nothing within about 1000 units.
Handle<GameObject> NearestTransform(const std::vector<Handle<GameObject>>& list, const Handle<GameObject>& transform);

}  // namespace game::Commonfun
