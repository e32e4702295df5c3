/*
 * Parses a pool entry of four numbers separated by colons.
 */
#include "core/records/draw_card_pool_info.h"

#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"

namespace game {
using namespace engine;

DrawCardPoolInfo::DrawCardPoolInfo(std::string_view content) {
    constexpr std::size_t kNumbers = 4;
    const std::vector<std::string> numbers = split(content, ':');
    if (numbers.size() != kNumbers) logError("DrawPoolConfig Error : {}", content);
    // Five parts are logged, but the first four are still read; three leave the numbers at 0 and
    // `isComplete` false.
    if (numbers.size() < kNumbers) return;
    PoolId = parseInt(numbers[0]);
    Count = parseInt(numbers[1]);
    KindCount = parseInt(numbers[2]);
    Range = parseInt(numbers[3]);
    isComplete = true;
}

}  // namespace game
