// Amounts as the player sees them. From 10000 on they get a unit: in steps of 1000 (K, M, B ...) or, in Chinese, of
// 10000 (万, 亿, 兆).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/decimal.h"

namespace game::Tools {

// "9999", "12K", "10000K", "10M". Negative amounts get no unit.
std::string NumUnit(engine::Decimal num);
// The same for two labels: the number, always whole, and the unit, empty if there is none.
std::array<std::string, 2> NumUnitArr(engine::Decimal num);

// Rounded to four places.
engine::Decimal ChangeToDecimal(std::string_view strData);
// Goes by the whole quotient nowNum / toNum, so it jumps from one end to the other.
float numChange(int fromNum, int toNum, int nowNum);
// s1 in the first colour (hex digits) when it is at least s2, else in the second. Without colours: plain, or red.
std::string newCompareStr(engine::Decimal s1, engine::Decimal s2,
                          const std::optional<std::array<std::string, 2>>& colorStr = {});
// Turns each digit into the rich-text sprite of that index.
std::string useSpriteStr(std::string_view s);

}  // namespace game::Tools
