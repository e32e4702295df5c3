/*
 * Makes random decisions: a percentage chance, a spread around a value, and picks by weight.
 * Weights become running sums or shares of the total, a number is drawn, and the first bound above
 * it names the index. The pick by key filters its map first and then goes the same way.
 */
#include "util/commonfun/random_picks.h"

#include <numeric>

#include "core/prelude.h"

namespace game::Commonfun {
namespace {

template <class T>
int firstAbove(const std::vector<T>& bounds, float draw) {
    // Strictly above, so a weight of 0 can't be hit: weights 2, 0 and 3 have the bounds 2, 2 and
    // 5, and a draw of 2 gives index 2.
    const auto found = std::ranges::find_if(bounds, [&](T bound) { return static_cast<float>(bound) > draw; });
    return found == bounds.end() ? 0 : static_cast<int>(found - bounds.begin());
}

}  // namespace

bool RandomSucceed(float f) {
    return f >= randomRange(0.0f, 100.0f);
}

float RandomSwing(float target, float swing) {
    // Without a swing, no number is drawn from the shared generator.
    return swing == 0 ? target : target + randomRange(-swing, swing);
}

std::vector<float> ListIntToProgress(const std::vector<int>& weights) {
    // Summed in 64 bits, since several large weights could overflow an int.
    const auto total = static_cast<float>(std::accumulate(weights.begin(), weights.end(), std::int64_t{0}));
    std::vector<float> fractions;
    std::int64_t sum = 0;
    for (const int weight : weights) {
        sum += weight;
        // Weights 1 and 3 give 0.25 and 1. A total of 0 gives zeros, and the pick then falls back
        // to index 0.
        fractions.push_back(total == 0 ? 0 : static_cast<float>(sum) / total);
    }
    return fractions;
}

int RandomIndexByWeight(const std::vector<int>& bounds) {
    return bounds.empty() ? 0 : firstAbove(bounds, randomRange(0.0f, static_cast<float>(bounds.back())));
}

int RandomIndexByProgress(const std::vector<float>& fractions) {
    return firstAbove(fractions, randomValue());
}

int RandomIndexByWeight2(const std::vector<int>& weights) {
    return RandomIndexByProgress(ListIntToProgress(weights));
}

int RandomKeyByWeight(const OrderedMap<int, int>& dic) {
    std::vector<int> keys, weights;
    for (const auto& [key, weight] : dic) {
        // That fallback could otherwise choose a key without weight, and negative weights would
        // make the sums fall.
        if (weight <= 0) continue;
        keys.push_back(key);
        weights.push_back(weight);
    }
    if (keys.empty()) fail("none of the {} keys has a weight", dic.size());
    // `keys` and `weights` are filled in step, so an index into one fits the other.
    return keys[RandomIndexByWeight2(weights)];
}

}  // namespace game::Commonfun
