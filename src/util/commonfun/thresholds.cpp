/*
 * Places values among marks and compares the places. The functions on even spacing build their
 * marks with CountDistribute and count those reached, so two progress values differ when their
 * counts do. The functions on bounds search a list that must rise, since the first bound above the
 * value decides the index.
 */
#include "util/commonfun/thresholds.h"

#include <algorithm>

#include "core/prelude.h"

namespace game::Commonfun {

std::vector<float> CountDistribute(int count) {
    std::vector<float> marks{0};
    // Five marks are 0, 0.25, 0.5, 0.75 and 1. With a count of 1 or less the loop doesn't run, so
    // nothing is divided by 0.
    for (int i = 1; i < count; ++i) marks.push_back(static_cast<float>(i) / static_cast<float>(count - 1));
    return marks;
}

int IsProgressDistribute(float progress, int count) {
    const auto reached = std::ranges::count_if(CountDistribute(count), [&](float mark) { return mark <= progress; });
    // Of five marks, 0.6 has reached three, which gives index 2.
    return static_cast<int>(reached) - 1;
}

bool IsProgressDifferent(float progress1, float progress2, int count) {
    return IsProgressDistribute(progress1, count) != IsProgressDistribute(progress2, count);
}

bool IsProgressDifferentInc(float progress1, float progress2, int count) {
    return progress1 < progress2 && IsProgressDifferent(progress1, progress2, count);
}

int GetIndexByList(const std::vector<int>& bounds, int value) {
    const auto above = std::ranges::find_if(bounds, [&](int bound) { return bound > value; });
    // With no bound above the value this is the last index, and for an empty list -1.
    return static_cast<int>(above - bounds.begin()) - 1;
}

float GetProgressByList(const std::vector<int>& bounds, int value) {
    // Must come first: below the last bound, step + 1 is still a valid index.
    if (!bounds.empty() && value >= bounds.back()) return 1;
    if (bounds.size() < 2) return 0;
    // Below the first bound the first stretch is extended downward. For bounds 0, 10, 40, the
    // value 25 gives (1 + 15/30) / 2 = 0.75, and -5 gives -0.25.
    const int step = std::max(GetIndexByList(bounds, value), 0);
    const auto from = static_cast<float>(bounds[step]), to = static_cast<float>(bounds[step + 1]);
    return (static_cast<float>(step) + (static_cast<float>(value) - from) / (to - from)) /
           static_cast<float>(bounds.size() - 1);
}

int JumpIndex(const std::vector<float>& list, float currValue) {
    // The first match wins, not the nearest: in {3, 3.6}, 3.7 finds index 0.
    const auto found = std::ranges::find_if(list, [&](float element) { return std::abs(element - currValue) < 1; });
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

float FindNearestValue(const std::vector<float>& list, float value) {
    if (list.empty()) fail("an empty list has nothing near {}", value);
    // Of two equally near elements the earlier is returned.
    return std::ranges::min(list, {}, [&](float element) { return std::abs(element - value); });
}

bool HehaviorTreeCompare(CompareType type, float current, float target) {
    switch (type) {
        case CompareType::Greater: return current > target;
        case CompareType::Less: return current < target;
        case CompareType::Equal: return current == target;
        case CompareType::GreaterEqual: return current >= target;
        case CompareType::LessEqual: return current <= target;
        case CompareType::NotEqual: return current != target;
    }
    return false;
}

}  // namespace game::Commonfun
