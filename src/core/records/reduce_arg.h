// An entry of a cost or reward list. Every cost and every reward in the game is one line of text, such as
// "mat=4_-50|mat=1_200": pay 50 diamonds, gain 200 gold. The lists are read, and settled, in data/.
#pragma once

#include <string>
#include <vector>

#include "engine/base/decimal.h"

namespace game {

// One entry of a list, written kind=id_count:wish.
struct reduceArg {
    static constexpr float kNoVersion = -1;

    // As written, in any letter case: mat, matlimit, matcd, ad, pay, hero, card or box.
    std::string kind{};
    // A material, or the row of the pay table, the hero bag or the box.
    int id = 0;
    // A weight. It travels with the entry, but no rule reads it.
    int wish = 0;
    // For the two timer kinds: restart the timer instead of extending it.
    bool rePlay = false;
    // Negative for a cost. Seconds for the two timer kinds.
    engine::Decimal count{};
    // The app version to stamp on the holding.
    float initV = kNoVersion;

    static reduceArg material(int id, engine::Decimal count) { return {.kind = "mat", .id = id, .count = count}; }
    reduceArg withCount(engine::Decimal newCount) const { return {kind, id, wish, rePlay, newCount, initV}; }

    bool operator==(const reduceArg&) const = default;
};

// An empty list also stands for "no list".
using ReduceList = std::vector<reduceArg>;

}  // namespace game
