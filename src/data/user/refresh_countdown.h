// The countdown by which the daily tasks and the season pass roll over while the game is running.
#pragma once

#include <cstdint>

#include "core/records/time_obj_arg.h"

namespace game {

// Keeps the new countdown in `slot`, a member of a model. When it runs out it empties the slot, calls `refresh`, which
// may start the next one, and raises UIPassRresh.
void startRefreshCountdown(Countdown& slot, std::int64_t end, Action<> refresh);

}  // namespace game
