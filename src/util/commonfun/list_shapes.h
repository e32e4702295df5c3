// Summing, sharing out and reshaping lists.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"

namespace game::Commonfun {

using IntMap = engine::OrderedMap<int, int>;

int SumIntList(const std::vector<int>& list);
// `count` shares of a total ("tatal"). The first ones take the remainder.
std::vector<int> Average(int tatal, int count);
std::vector<float> AverageFloat(float tatal, int count);
// The sum of the values whose keys lie after `start`, up to and including `end`.
int AcrossStep(int start, int end, const IntMap& dic);

// For each position, the next milestone of the list that is still to be passed: 2, 5 becomes 2, 2, 2, 5, 5, 5...
std::vector<int> ChangeList(const std::vector<int>& list, int length);
// Key less value for each entry, the last repeated up to `length`.
std::vector<int> ChangeList2(const IntMap& dic, int length);
// The same plus what `dic2` holds between each value and its key; the repeats are without that.
std::vector<int> ChangeList3(const IntMap& dic, const IntMap& dic2, int length);

std::vector<int> ListOrderbyDescending(std::vector<int> list);
// Deals the elements out in turn. This and the next throw for a number below 1.
std::vector<std::vector<int>> SplitListInt(const std::vector<int>& input, int count);
// Every `index`th element, from the first on.
std::vector<std::string> GetElementByList(const std::vector<std::string>& list, int index);
// The first list without what lies within `range` of an element of the second.
std::vector<float> ReMoveListTips(std::vector<float> list0, const std::vector<float>& list1, float range);

}  // namespace game::Commonfun
