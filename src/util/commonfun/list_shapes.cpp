/*
 * Sums, shares out, stretches and thins lists of numbers. Integer sums are built in 64 bits and
 * narrowed at the end by one checked helper, so a total that doesn't fit throws instead of
 * wrapping round. `ChangeList2` is `ChangeList3` with an empty second map, and that one takes its
 * extra sums from `AcrossStep`.
 */
#include "util/commonfun/list_shapes.h"

#include <algorithm>
#include <numeric>

#include "core/prelude.h"

namespace game::Commonfun {
namespace {

int checkedSum(std::int64_t sum) {
    if (!std::in_range<int>(sum)) fail("the sum {} is too large", sum);
    return static_cast<int>(sum);
}

}  // namespace

int SumIntList(const std::vector<int>& list) {
    return checkedSum(std::accumulate(list.begin(), list.end(), std::int64_t{0}));
}

std::vector<int> Average(int tatal, int count) {
    if (count <= 0) return {};
    std::vector<int> shares(count, tatal / count);
    // The remainder has the sign of the total, hence the two directions: 7 in 3 shares is 3, 2, 2,
    // and -7 is -3, -2, -2. The shares add up to the total again.
    for (int i = 0; i < std::abs(tatal % count); ++i) shares[i] += tatal < 0 ? -1 : 1;
    return shares;
}

std::vector<float> AverageFloat(float tatal, int count) {
    return count <= 0 ? std::vector<float>() : std::vector<float>(count, tatal / static_cast<float>(count));
}

int AcrossStep(int start, int end, const IntMap& dic) {
    std::int64_t sum = 0;
    for (const auto& [key, value] : dic) {
        // From 2 to 5 the keys 3, 4 and 5 count. If `start` isn't below `end`, nothing does.
        if (key > start && key <= end) sum += value;
    }
    return checkedSum(sum);
}

std::vector<int> ChangeList(const std::vector<int>& list, int length) {
    if (list.empty()) return {};
    std::vector<int> stretched;
    auto cursor = list.begin();
    for (int position = 0; position < length; ++position) {
        // Moves at most one element per position and stops at the last one. With 2, 5 the first
        // move is at position 3. A repeated milestone takes up a position: 1, 1, 4 gives 1, 1, 1,
        // 4.
        if (*cursor < position && cursor + 1 != list.end()) ++cursor;
        stretched.push_back(*cursor);
    }
    return stretched;
}

std::vector<int> ChangeList2(const IntMap& dic, int length) {
    return ChangeList3(dic, {}, length);
}

std::vector<int> ChangeList3(const IntMap& dic, const IntMap& dic2, int length) {
    std::vector<int> differences;
    std::int64_t last = 0;
    for (const auto& [key, value] : dic) {
        last = std::int64_t{key} - value;
        // `last` is kept without the extra sum, because the padding below uses it. Key 10 with
        // value 7 gives 3; if `dic2` holds 1 at 8 and 2 at 9, the entry is 6 and the repeats are
        // 3.
        differences.push_back(checkedSum(last + AcrossStep(value, key, dic2)));
    }
    // Only lengthens: more entries than `length` are kept. An empty `dic` gives zeros.
    if (std::ssize(differences) < length) differences.resize(length, checkedSum(last));
    return differences;
}

std::vector<int> ListOrderbyDescending(std::vector<int> list) {
    std::ranges::sort(list, std::greater());
    return list;
}

std::vector<std::vector<int>> SplitListInt(const std::vector<int>& input, int count) {
    if (count < 1) fail("cannot deal a list into {} lists", count);
    std::vector<std::vector<int>> hands(count);
    // 1 to 5 dealt into 2 lists gives 1, 3, 5 and 2, 4. With fewer elements than lists, the last
    // lists stay empty.
    for (std::size_t i = 0; i < input.size(); ++i) hands[i % count].push_back(input[i]);
    return hands;
}

std::vector<std::string> GetElementByList(const std::vector<std::string>& list, int index) {
    if (index < 1) fail("cannot walk a list in steps of {}", index);
    std::vector<std::string> taken;
    for (std::size_t i = 0; i < list.size(); i += index) taken.push_back(list[i]);
    return taken;
}

std::vector<float> ReMoveListTips(std::vector<float> list0, const std::vector<float>& list1, float range) {
    // The comparison is strict: an element exactly `range` away stays, and a `range` of 0 removes
    // nothing.
    std::erase_if(
        list0, [&](float x) { return std::ranges::any_of(list1, [&](float y) { return std::abs(x - y) < range; }); });
    return list0;
}

}  // namespace game::Commonfun
