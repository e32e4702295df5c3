// Chances and random picks, from the game's shared generator. Picking an element of nothing throws.
#pragma once

#include <utility>
#include <vector>

#include "util/list_extend.h"
#include "util/random_tools.h"

namespace game::Commonfun {

// `f` is a percentage.
bool RandomSucceed(float f);
// Up to `swing` away from the target.
float RandomSwing(float target, float swing);

// The running sums of the weights, as shares of their total.
std::vector<float> ListIntToProgress(const std::vector<int>& weights);
// An index by weight, from the weights' running sums, from those as shares, and from the weights themselves. With
// nothing to pick, 0.
int RandomIndexByWeight(const std::vector<int>& bounds);
int RandomIndexByProgress(const std::vector<float>& fractions);
int RandomIndexByWeight2(const std::vector<int>& weights);
// Never a key whose weight is 0 or less.
int RandomKeyByWeight(const engine::OrderedMap<int, int>& dic);

template <class T>
T RandomItemByList(const std::vector<T>& list) {
    return ListExtend::Random(list);
}

template <class K, class V>
V RandomDicValue(const engine::OrderedMap<K, V>& dic) {
    return dic.at(RandomItemByList(dic.keys()));
}

// A shuffled copy.
template <class T>
std::vector<T> RandomDisturbList(const std::vector<T>& list) {
    return Tools::RandomListByCount(list, static_cast<int>(list.size()));
}

// Draws without putting back. Asked for all or more, it gives the list in its own order.
template <class T>
std::vector<T> RandomListByList(const std::vector<T>& list, int count) {
    return std::cmp_greater_equal(count, list.size()) ? list : Tools::RandomListByCount(list, count);
}

}  // namespace game::Commonfun
