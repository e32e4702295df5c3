// Points on Bezier curves, for the paths of projectiles.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace game::BezierUtils {

using engine::Vec3;

Vec3 BezierPoint(Vec3 p0, Vec3 p1, float t);
Vec3 BezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 BezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
// Any number of control points; throws for none.
Vec3 BezierPoint(float t, std::vector<Vec3> p);

// `segmentNum` points from end to end; none for fewer than 2. The last step is twice as long as the others.
std::vector<Vec3> GetBezierPointList(int segmentNum, const std::vector<Vec3>& p);

}  // namespace game::BezierUtils
