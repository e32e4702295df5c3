// Random picks and unique ids. All but `RandomSortList` draw from the game's shared generator.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"

namespace game {

// A choice and its weight ("wish").
struct wishArg {
    int id = 0;
    int wish = 0;
};

namespace Tools {

// Never `endValue` itself: a roll from 0 to 100 is compared with a percentage.
inline int getRandomPercent(int beginValue, int endValue) {
    return engine::randomRange(beginValue, endValue);
}

// A key by weight; 0 for an empty map. The first entry counts as one heavier than it is, so even a 0 there can win.
int RandomByDictionaryValue(const engine::OrderedMap<int, int>& dictionary);
// A key by exact weight; -1 when nothing has any.
int getWishKey(const engine::OrderedMap<int, wishArg>& wishDic);

// Draws without putting back. Asked for more than there is, it gives everything.
template <class T>
std::vector<T> RandomListByCount(std::vector<T> list, int randomCount) {
    if (std::cmp_greater(randomCount, list.size())) {
        engine::logInfo("需要随机的个数比List 还要多 ListCount : {0}  随机个数 ： {1},这里做处理抽已有的 ", list.size(),
                        randomCount);
    }
    std::vector<T> drawn;
    while (std::cmp_less(drawn.size(), randomCount) && !list.empty()) {
        const auto pick = list.begin() + engine::randomRange(0, static_cast<int>(list.size()));
        drawn.push_back(std::move(*pick));
        list.erase(pick);
    }
    return drawn;
}

// A shuffled copy, made with a generator of its own.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& ListT) {
    engine::Random random = engine::makeRandom();
    std::vector<T> shuffled;
    for (const T& item : ListT) {
        shuffled.insert(shuffled.begin() + random.range(0, static_cast<int>(shuffled.size()) + 1), item);
    }
    return shuffled;
}

// Hexadecimal, and in all likelihood unlike any other.
std::string GenerateStringID();
std::int64_t GenerateIntID();

}  // namespace Tools
}  // namespace game
