/*
 * Evaluates curves by repeated blending: each overload with more points blends two curves of one
 * point fewer, down to a straight line between two points. At t = 0 this gives the first control
 * point, at 1 the last.
 */
#include "util/bezier_utils.h"

#include "engine/base/error.h"

namespace game::BezierUtils {

Vec3 BezierPoint(Vec3 p0, Vec3 p1, float t) {
    return p0 * (1 - t) + p1 * t;
}

Vec3 BezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return BezierPoint(BezierPoint(p0, p1, t), BezierPoint(p1, p2, t), t);
}

Vec3 BezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return BezierPoint(BezierPoint(p0, p1, p2, t), BezierPoint(p1, p2, p3, t), t);
}

// Taken by value, because the passes overwrite the points.
Vec3 BezierPoint(float t, std::vector<Vec3> p) {
    if (p.empty()) engine::fail("A Bezier curve needs a control point");
    for (; p.size() > 1; p.pop_back()) {
        // Each pass leaves one point fewer: 4, 3, 2, 1. Going upward matters, as p[index + 1] must
        // still hold its value from the previous pass.
        for (std::size_t index = 0; index + 1 < p.size(); ++index) p[index] = BezierPoint(p[index], p[index + 1], t);
    }
    return p.front();
}

std::vector<Vec3> GetBezierPointList(int segmentNum, const std::vector<Vec3>& p) {
    std::vector<Vec3> points;
    if (segmentNum < 2) return points;
    // For a segmentNum of 4, t runs 0, 0.25, 0.5, and the closing point adds 1.
    for (int index = 0; index < segmentNum - 1; ++index) {
        points.push_back(BezierPoint(static_cast<float>(index) / static_cast<float>(segmentNum), p));
    }
    points.push_back(BezierPoint(1, p));
    return points;
}

}  // namespace game::BezierUtils
