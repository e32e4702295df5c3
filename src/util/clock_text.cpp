#include "util/clock_text.h"

#include <algorithm>

#include <fmt/format.h>

namespace game::Commonfun {

std::string IntChooseTime2(int x) {
    constexpr int kHour = 3600;
    constexpr int kDay = 24 * kHour;
    const int seconds = x > kDay ? x % kDay : std::max(x, 0);
    const std::string rest = fmt::format("{:02}:{:02}", seconds % kHour / 60, seconds % 60);
    return seconds < kHour ? rest : fmt::format("{:02}:{}", seconds / kHour, rest);
}

}  // namespace game::Commonfun
