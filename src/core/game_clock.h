// The time by which all of the game's rules go, in Unix seconds.
#pragma once

#include <cstdint>

#include "core/time_thread.h"

namespace game {

inline std::int64_t gameClock() {
    return TimeThread::Instance().crr_Time;
}

}  // namespace game
