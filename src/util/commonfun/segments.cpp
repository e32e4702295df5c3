/*
 * Tests segments by the signs and ratios of cross products, and measures how far apart things are.
 * The flat test solves for the meeting point, while the spatial one asks whether each segment has
 * its ends on both sides of the other. NearestTransform ranks candidates by the squares that
 * Distance returns, so its limit is a square too.
 */
#include "util/commonfun/segments.h"

namespace game::Commonfun {
namespace {

constexpr float kSegmentTolerance = 0.000001f;

double cross2D(glm::dvec2 u, glm::dvec2 v) {
    return u.x * v.y - u.y * v.x;
}

bool separates(Vec3 from, Vec3 to, Vec3 p, Vec3 q) {
    return glm::dot(glm::cross(to - from, p - from), glm::cross(to - from, q - from)) < 0;
}

bool boxesApart(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return glm::any(glm::lessThan(glm::max(a, b), glm::min(c, d))) ||
           glm::any(glm::lessThan(glm::max(c, d), glm::min(a, b)));
}

}  // namespace

bool IsCrossingLine(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double turn = cross2D(b - a, d - c);
    // Zero for parallel segments and for one without length; the divisions below need this exit.
    if (turn == 0) return false;
    // Shares of the way along each segment. For (0,0)-(2,0) and (1,-1)-(1,3), turn is 8 and the
    // shares are 4/8 and 2/8, so they meet at (1,0).
    const double alongFirst = cross2D(c - a, d - c) / turn;
    const double alongSecond = cross2D(c - a, b - a) / turn;
    return alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
}

bool IsCrossingLineV3(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return IsCrossingLine({a.x, a.z}, {b.x, b.z}, {c.x, c.z}, {d.x, d.z});
}

bool TryGetIntersectPoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 normal = glm::cross(b - a, d - c);
    const bool inOnePlane = std::abs(glm::dot(a - c, normal)) <= kSegmentTolerance;
    const bool parallel = lengthSquared(normal) <= kSegmentTolerance;
    // The sides mean something only within one plane, so that is required too. An end that lies on
    // the other segment gives a product of 0, which doesn't count as separated.
    return inOnePlane && !parallel && !boxesApart(a, b, c, d) && separates(a, b, c, d) && separates(c, d, a, b);
}

double pointToLine(Vec2 point1, Vec2 point2, Vec2 position) {
    const double length = glm::length(glm::dvec2(point2 - point1));
    const double toFirst = glm::length(glm::dvec2(position - point1));
    const double toSecond = glm::length(glm::dvec2(position - point2));
    if (std::min(toFirst, toSecond) <= kSegmentTolerance) return 0;
    // A dot product of 0 or less puts the position before that end, where the end itself is the
    // nearest point.
    if (length < kSegmentTolerance || glm::dot(position - point1, point2 - point1) <= 0) return toFirst;
    if (glm::dot(position - point2, point1 - point2) <= 0) return toSecond;
    // Twice the triangle's area. Unlike a formula on the three lengths, this holds up for a point on the segment.
    return std::abs(cross2D(point2 - point1, position - point1)) / length;
}

float Distance(const Handle<GameObject>& t, const Handle<GameObject>& target) {
    return t && target ? lengthSquared(t->position() - target->position()) : 0;
}

Handle<GameObject> NearestTransform(const std::vector<Handle<GameObject>>& list, const Handle<GameObject>& transform) {
    Handle<GameObject> nearest = transform;
    if (!transform) return nearest;
    float least = 999'999;
    for (const Handle<GameObject>& candidate : list) {
        const float distance = Distance(candidate, transform);
        // Distance gives 0 for a missing candidate, which would otherwise win. Of equally near
        // ones the first stays.
        if (!candidate || distance >= least) continue;
        least = distance;
        nearest = candidate;
    }
    return nearest;
}

}  // namespace game::Commonfun
