// The cost and reward engine: the one place where a list (see reduce_arg.h) changes what the player holds.
//
// A list with an ad, pay or hero entry never changes materials; it only decides whether `act` runs. So a button
// settles its cost first, and its reward inside `act`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/mat_arg.h"
#include "data/record.h"
#include "data/reduce_arg.h"
#include "engine/base/delegate.h"
#include "engine/base/math.h"

namespace game {

// How the displays hear of a change: not at all, by ResFly, or by ResUpdate.
enum class reduceType { none, fly, update };

struct reduceResultArg {
    // The whole list can be, or was, paid.
    bool isEnough = true;
    // For each entry: it is a material entry that the player can afford.
    std::vector<bool> des{};
};

namespace CommonTools {

// Checks the list and, if `isTrue`, applies it: all of it or nothing. Then `act` runs, or else `failAct` with a tip
// that names what is short. When a video or a purchase has to be waited for, the result says "not enough" and the
// outcome arrives through the callbacks. `thinkEventType` is the reason given to analytics, and `startPos` holds the
// world positions that reward icons fly from. Throws, having changed nothing, for an id without a table row.
reduceResultArg reduce(ReduceList list, bool isTrue, std::string thinkEventType = {}, std::string adPlacement = {},
                       engine::Action<> act = {}, engine::Action<> failAct = {},
                       reduceType flyMode = reduceType::update, std::vector<engine::Vec3> startPos = {});

// Appends an entry for each formula of a grant such as "mat+30_matcd+0". A formula states the wanted value in terms
// of the present one, and the entry carries the difference. Without a holding, the player's is used.
void resultReduce(ReduceList& list, int id, std::string_view formulas, float initV, Record<MatArg> holding = {});

// Kept for the screens; no rule reads them.
bool& isShowBanner();
std::string& SenceName();

}  // namespace CommonTools
}  // namespace game
