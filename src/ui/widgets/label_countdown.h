// The time that an offer, a season or a day has left, counted down in a label as its two largest units.
#pragma once

#include <cstdint>

#include "core/records/time_obj_arg.h"

namespace game {

// Registers it with the game clock, which drops it when the label is hidden, unless `objCanHide`.
Countdown startLabelCountdown(Handle<Label> label, timeType kind, std::int64_t timeValue, Action<> onExpiry,
                              bool objCanHide = false);
// From now on it neither writes nor fires. Does nothing for none.
void stopLabelCountdown(Countdown& countdown);

}  // namespace game
