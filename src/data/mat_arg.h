// The player's holding of one material, with the timers attached to it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/reduce_arg.h"
#include "engine/base/decimal.h"
#include "engine/base/ordered_map.h"

namespace game {

// Until this timer ends, the material is unlimited.
inline constexpr std::string_view kUnlimitedTimer = "matlimit";
// When this timer ends, the material's next regeneration step is due.
inline constexpr std::string_view kRegenerationTimer = "matcd";

struct timeDes {
    // The seconds added since the timer last restarted.
    std::int64_t timeCD = 0;
    // Unix seconds of the game clock.
    std::int64_t endTime = 0;

    // Never more than were given: an end further off was set before the clock went back.
    std::int64_t secondsLeft(std::int64_t now) const {
        return std::min(endTime - now, std::max<std::int64_t>(timeCD, 0));
    }

    void fields(auto& f) {
        f("timeCD", timeCD);
        f("endTime", endTime);
    }
};

struct MatArg {
    // Always a row's LinkId: several material rows can share one holding.
    int id = 0;
    engine::Decimal count{};
    // By lower-case kind. None until the first timer is made.
    std::optional<engine::OrderedMap<std::string, game::timeDes>> timeDes{};
    // The app version of the last version grant.
    float initV = reduceArg::kNoVersion;

    // Makes the timer if it is missing.
    game::timeDes& timer(std::string_view kind) { return (timeDes ? *timeDes : timeDes.emplace())[kind]; }
    // 0 without such a timer.
    std::int64_t timerEnd(std::string_view kind) const { return timeDes ? timeDes->valueOr(kind).endTime : 0; }

    void fields(auto& f) {
        f("id", id);
        f("count", count);
        f("timeDes", timeDes);
        f("initV", initV);
    }
};

}  // namespace game
