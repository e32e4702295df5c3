// Cost and reward lists. Every cost and every reward in the game is one line of text, such as "mat=4_-50|mat=1_200":
// pay 50 diamonds, gain 200 gold. "Reduce" is the game's word for settling such a list; see common_tools.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/decimal.h"

namespace game {

struct guideDialogArgs;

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

namespace CommonTools {

// The empty text gives no entries; any malformed entry throws. With `needChangeReduce` the card and box entries are
// drawn now, and replaced by the hero cards that they give.
ReduceList splitReduce(std::string_view str, bool needChangeReduce = false);

// Reads a guide's trigger, such as "mat101|>=|1_levelopen|>=|3". The separators are the other way round here: "_"
// stands between conditions and "|" inside one.
guideDialogArgs splitAppear(std::string_view str);

}  // namespace CommonTools
}  // namespace game
