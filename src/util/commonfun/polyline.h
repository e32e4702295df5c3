// A path of straight segments through a list of points. A point's progress, or "percent", is the share of the path's
// length that lies before it, from 0 to 1.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace game::Commonfun {

using Polyline = std::vector<Vec3>;

// The path's length.
float NavDistance(const Polyline& path);
// The progress of each point; all 0 on a path of no length.
std::vector<float> GetPointPercent(const Polyline& path);

// Of the path's own points; zero for an empty path.
Vec3 GetNearestPoint(const Polyline& path, Vec3 point);
// Estimated from the distances of `curr` to the two neighbours of `nearestPoint`; 0 if that isn't on the path.
float GetProgressByPoint(const Polyline& path, Vec3 nearestPoint, Vec3 curr);
float GetProgress(const Polyline& path, Vec3 point);

// The index of the first point that has come that far; 0 if none has.
int GetPointByProgress(const Polyline& path, float p);
// The place at that length or that progress; zero on a path of fewer than two points. Beyond the end the first gives
// the last point, and the second zero.
Vec3 GetVector3ByDis(const Polyline& path, float dis);
Vec3 GetVector3ByPercent(const Polyline& path, float percent);
// The points whose progress lies between the two. The first point goes with the second, whatever its own progress.
Polyline GetRangeVector3(const Polyline& path, float p0, float p1);

}  // namespace game::Commonfun
