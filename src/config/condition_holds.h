#pragma once

#include <string_view>

namespace game {

// Compares by a condition's symbol: ">", ">=", "<", "<=" or "=". Any other never holds.
constexpr bool conditionHolds(int value, std::string_view symbol, int threshold) {
    if (value == threshold) return symbol == "=" || symbol == ">=" || symbol == "<=";
    return value > threshold ? symbol == ">" || symbol == ">=" : symbol == "<" || symbol == "<=";
}

}  // namespace game
