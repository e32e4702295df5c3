/*
 * Turns amounts into display text. NumUnitArr picks a table of units by language and divides the
 * amount down through it, and NumUnit joins the two parts it returns. The remaining functions
 * stand alone and share no state.
 */
#include "util/number_tools.h"

#include <span>

#include "core/prelude.h"
#include "data/switches.h"
#include "engine/base/format.h"

namespace game::Tools {
namespace {

// Amounts get a unit from here on, and a larger one once their number would reach this again.
constexpr int kPlainLimit = 10'000;

constexpr std::string_view kChineseUnits[] = {"万", "亿", "兆"};
constexpr std::string_view kOtherUnits[] = {"K",  "M",  "B",  "T",  "AA", "BB", "CC",  "DD", "EE", "FF",
                                            "GG", "HH", "II", "JJ", "KK", "LL", "MM",  "NN", "OO", "PP",
                                            "QQ", "RR", "SS", "TT", "UU", "VV", "WWW", "XX", "YY", "ZZ"};

struct UnitScale {
    int step;
    std::span<const std::string_view> units;
};
// NumUnitArr relies on this order: Chinese first, everything else second. Each unit in a table is
// worth one `step` more than the one before.
constexpr UnitScale unitArray[] = {{10'000, kChineseUnits}, {1000, kOtherUnits}};

}  // namespace

std::string NumUnit(Decimal num) {
    if (num < kPlainLimit) return toText(num, "G0");
    const auto [number, unit] = NumUnitArr(num);
    return number + unit;
}

std::array<std::string, 2> NumUnitArr(Decimal num) {
    const UnitScale& scale = unitArray[DB::SelectLanguage() == "zh-CN" ? 0 : 1];
    std::string_view unit;
    // Each division moves one unit up. 10000000 becomes 10000 K, still at the limit, and then 10
    // M. Past the last unit the number just stays large.
    for (const std::string_view larger : scale.units) {
        if (num < kPlainLimit) break;
        num /= scale.step;
        unit = larger;
    }
    // Rounding comes after the choice of unit, so 9999999 is 9999.999 K and shows as 10000K.
    return {num.round(0, Rounding::HalfAwayFromZero).toString(), std::string(unit)};
}

Decimal ChangeToDecimal(std::string_view strData) {
    return Decimal::parse(strData).round(4);
}

float numChange(int fromNum, int toNum, int nowNum) {
    // 64 bits keep the lowest int divided by -1 from overflowing. With a `toNum` of 0 the result
    // is `fromNum`.
    const std::int64_t quotient = toNum == 0 ? 0 : std::int64_t{nowNum} / toNum;
    return lerpClamped(static_cast<float>(fromNum), static_cast<float>(toNum), static_cast<float>(quotient));
}

std::string newCompareStr(Decimal s1, Decimal s2, const std::optional<std::array<std::string, 2>>& colorStr) {
    const bool enough = s1 >= s2;
    // Given colours, even a sufficient amount is wrapped in a tag, so only the call without them
    // returns here.
    if (enough && !colorStr) return s1.toString();
    return fmt::format("<color=#{}>{}</color>", colorStr ? (*colorStr)[enough ? 0 : 1] : "FF0000", s1);
}

std::string useSpriteStr(std::string_view s) {
    std::string text;
    // Going byte by byte leaves UTF-8 text whole, since no byte of a longer character equals a
    // digit.
    for (const char letter : s) {
        if (letter >= '0' && letter <= '9')
            text += fmt::format("<sprite={0}>", letter);
        else
            text += letter;
    }
    return text;
}

}  // namespace game::Tools
