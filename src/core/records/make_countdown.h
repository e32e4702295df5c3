// The usual countdown: one action at its end, and no display that it depends on.
#pragma once

#include <cstdint>
#include <string>

#include "core/records/time_obj_arg.h"

namespace game {

// Not yet registered, because one that is overdue expires inside its registration: whoever keeps it does that first.
Countdown makeCountdown(const std::string& key, timeType kind, std::int64_t timeValue, Action<> onExpiry);

}  // namespace game
