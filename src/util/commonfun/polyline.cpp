/*
 * Measures a path of points and converts between places on it and progress along it. Nearly
 * everything rests on the running lengths, or on those lengths divided by the total. One helper
 * turns such a list of marks back into a place, for lengths and shares alike. In the other
 * direction, a free point is first matched to its nearest path point, and its progress is then
 * estimated from that point's neighbours. The lists are worked out anew in each call, so nothing
 * is kept between calls.
 */
#include "util/commonfun/polyline.h"

#include <algorithm>

namespace game::Commonfun {
namespace {

// The length of the path up to each point.
std::vector<float> milestones(const Polyline& path) {
    std::vector<float> lengths(path.size());
    for (std::size_t i = 1; i < path.size(); ++i) lengths[i] = lengths[i - 1] + glm::distance(path[i - 1], path[i]);
    return lengths;
}

// `marks` has a rising value for each point.
std::optional<Vec3> placeAtMark(const Polyline& path, const std::vector<float>& marks, float mark) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Finds the segment that holds the mark. With marks 0, 3 and 7, a mark of 5 lies on the
        // second segment, (5 - 3) / 4 = half way along.
        if (marks[i] < mark) continue;
        const float span = marks[i] - marks[i - 1];
        // Two equal points in a row make a segment of no length, which must not be divided by. The
        // clamping turns a negative mark into the first point.
        return lerpClamped(path[i - 1], path[i], span > 0 ? (mark - marks[i - 1]) / span : 0);
    }
    // The mark lies past the end, or there is no segment; each caller picks its own fallback.
    return std::nullopt;
}

}  // namespace

float NavDistance(const Polyline& path) {
    // An empty path has no last milestone to read.
    return path.empty() ? 0 : milestones(path).back();
}

std::vector<float> GetPointPercent(const Polyline& path) {
    std::vector<float> shares = milestones(path);
    if (const float length = NavDistance(path); length > 0) {
        for (float& share : shares) share /= length;
    }
    return shares;
}

Vec3 GetNearestPoint(const Polyline& path, Vec3 point) {
    constexpr float kFarthest = 9'999'999;
    const auto away = [&](Vec3 other) { return glm::distance(other, point); };
    const auto nearest = std::ranges::min_element(path, {}, away);
    // The end check must precede the dereference. A nearest point 9,999,999 or more away counts as
    // none.
    return nearest != path.end() && away(*nearest) < kFarthest ? *nearest : Vec3(0);
}

float GetProgressByPoint(const Polyline& path, Vec3 nearestPoint, Vec3 curr) {
    const auto found = std::ranges::find_if(path, [&](Vec3 point) { return nearlyEqual(point, nearestPoint); });
    if (found == path.end()) return 0;
    const auto index = found - path.begin();
    // At either end of the path, the point itself stands in for the missing neighbour.
    const auto previous = index > 0 ? index - 1 : index;
    const auto next = index + 1 < std::ssize(path) ? index + 1 : index;

    const float behind = glm::distance(curr, path[previous]);
    const float both = behind + glm::distance(curr, path[next]);
    const std::vector<float> shares = GetPointPercent(path);
    // With neighbours at shares 0.2 and 0.6, and `curr` 1 from the former and 3 from the latter,
    // the result is 0.2 + 0.4 * 1 / 4 = 0.3.
    return lerpUnclamped(shares[previous], shares[next], both > 0 ? behind / both : 0);
}

float GetProgress(const Polyline& path, Vec3 point) {
    return GetProgressByPoint(path, GetNearestPoint(path, point), point);
}

int GetPointByProgress(const Polyline& path, float p) {
    const std::vector<float> shares = GetPointPercent(path);
    // The binary search needs sorted shares, and they are: a distance is never negative, so they
    // can't fall.
    const auto found = std::ranges::lower_bound(shares, p);
    return found == shares.end() ? 0 : static_cast<int>(found - shares.begin());
}

Vec3 GetVector3ByDis(const Polyline& path, float dis) {
    // The size check also protects `back()`, which is evaluated even when the place is found.
    return path.size() < 2 ? Vec3(0) : placeAtMark(path, milestones(path), dis).value_or(path.back());
}

Vec3 GetVector3ByPercent(const Polyline& path, float percent) {
    return placeAtMark(path, GetPointPercent(path), percent).value_or(Vec3(0));
}

Polyline GetRangeVector3(const Polyline& path, float p0, float p1) {
    // The bounds may come in either order: 0.5 and 0.3 select the same points as 0.3 and 0.5.
    const float low = clamp01(std::min(p0, p1)), high = clamp01(std::max(p0, p1));
    const std::vector<float> shares = GetPointPercent(path);
    Polyline range;
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (shares[i] < low || shares[i] > high) continue;
        if (i == 1) range.push_back(path.front());
        range.push_back(path[i]);
    }
    return range;
}

}  // namespace game::Commonfun
