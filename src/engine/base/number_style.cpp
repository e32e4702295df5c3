// The texts of numbers: `FormatArg::text` and its styles.
#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"

namespace engine {
namespace {

// A larger precision is cut to this: "F200" gives 99 places.
constexpr int kMaxPrecision = 99;

// A number as base-ten digits, so that rounding goes by what is printed and not by the nearest binary value.
struct Digits {
    // Kept apart from the digits, so rounding works on the size alone and halves go away from
    // zero.
    bool negative = false;
    // Without leading zeros; empty for less than one.
    std::string whole;
    // May end in zeros; `layOut` trims them.
    std::string fraction;

    // From "-12.5" or "1.25e-07".
    explicit Digits(std::string_view text) : negative(text.starts_with('-')) {
        const auto halves = split(text.substr(negative), 'e');
        const auto sides = split(halves[0], '.');
        whole = sides[0];
        if (sides.size() > 1) fraction = sides[1];
        // Called even for a move of 0, because it also strips the leading zeros: "0.5" gets an
        // empty `whole`.
        movePoint(halves.size() > 1 ? parseInt(halves[1]) : 0);
    }

    // Joins both sides and cuts them again at the new place, filling with zeros where the digits
    // run out. "1.25e-07" arrives as "1" and "25" with -7: the point falls 6 places before "125",
    // so six zeros go in front and the fraction becomes "000000125".
    void movePoint(int placesRight) {
        std::string all = whole + fraction;
        const int point = static_cast<int>(whole.size()) + placesRight;
        if (point < 0) all.insert(0, -point, '0');
        if (point > static_cast<int>(all.size())) all.resize(point, '0');
        whole = trimStart(all.substr(0, std::max(point, 0)), "0");
        fraction = all.substr(std::max(point, 0));
    }

    // Rounds half away from zero, judging by the first dropped digit. The "0" put in front takes
    // the last carry and stops the loop over nines: 9.96 to one place makes "099", which becomes
    // "100" and splits into "10" and "0".
    void round(std::size_t places) {
        if (fraction.size() <= places) return;
        std::string all = "0" + whole + fraction.substr(0, places);
        if (fraction[places] >= '5') {
            auto digit = all.rbegin();
            for (; *digit == '9'; ++digit) *digit = '0';
            ++*digit;
        }
        whole = trimStart(all.substr(0, all.size() - places), "0");
        fraction = all.substr(all.size() - places);
    }
};

// How a number is to be set out: `wholeDigits` pads the whole part with zeros, `mostPlaces` is
// where rounding happens, and `leastPlaces` is how many decimals stay even when they are zeros.
struct Layout {
    std::size_t wholeDigits = 1;
    std::size_t leastPlaces = 0;
    std::size_t mostPlaces = 0;
    bool grouped = false;
    std::string prefix;
    std::string suffix;
};

std::string layOut(Digits digits, const Layout& layout) {
    // The shift comes before rounding, so that the places count in the percentage: 0.1256 as "P1"
    // becomes 12.56, then "12.6%".
    if (contains(layout.suffix, "%")) digits.movePoint(2);
    digits.round(layout.mostPlaces);
    std::string fraction = trimEnd(digits.fraction, "0");
    // Tested after rounding, so that -0.004 with two places prints "0.00" without a minus.
    const bool showsMinus = digits.negative && !(digits.whole.empty() && fraction.empty());
    if (fraction.size() < layout.leastPlaces) fraction.resize(layout.leastPlaces, '0');

    // With `wholeDigits` at 0 a number below one has no whole part at all: 0.5 in the picture
    // "#.##" is ".5".
    std::string whole = fmt::format("{:0>{}}", digits.whole, layout.wholeDigits);
    // Commas go in from the right, so the places still to come don't shift: "1234567" becomes
    // "1234,567", then "1,234,567".
    for (auto end = std::ssize(whole) - 3; layout.grouped && end > 0; end -= 3) whole.insert(end, ",");
    return fmt::format("{}{}{}{}{}{}", showsMinus ? "-" : "", layout.prefix, whole, fraction.empty() ? "" : ".",
                       fraction, layout.suffix);
}

// Reads a picture such as "#,##0.0#". The marks run from the first to the last of "0#.", and the
// text around them is printed as it stands. Here that gives one whole digit at least, one to two
// decimals, and grouping because a comma was removed, so 1234.5 prints as "1,234.5".
Layout pictureLayout(std::string_view picture) {
    const std::size_t begin = picture.find_first_of("0#.");
    if (begin == picture.npos) fail("\"{}\" is no style of number", picture);
    const std::size_t end = picture.find_last_of("0#.") + 1;
    const auto sides = split(picture.substr(begin, end - begin), '.');
    const std::string whole = replaceAll(sides[0], ",", "");
    const std::string fraction = sides.size() > 1 ? sides[1] : "";
    // Only the leading "#" marks are optional; from the first "0" on, each mark demands a digit.
    return {.wholeDigits = trimStart(whole, "#").size(),
            .leastPlaces = trimEnd(fraction, "#").size(),
            .mostPlaces = fraction.size(),
            .grouped = whole != sides[0],
            .prefix = std::string(picture.substr(0, begin)),
            .suffix = std::string(picture.substr(end))};
}

// A style of one letter and a precision, such as "F2". `letter` is upper case, or 0 for a picture.
struct Style {
    char letter = 0;
    std::optional<std::size_t> precision;

    explicit Style(std::string_view style) {
        const char first = style.empty() ? 'G' : toUpper(style)[0];
        // Anything but a letter followed by digits alone leaves `letter` at 0, and `styled` then
        // reads the text as a picture.
        if (first < 'A' || first > 'Z' || style.find_first_not_of("0123456789", 1) != style.npos) return;
        letter = first;
        if (style.size() > 1) precision = std::min(parseInt(style.substr(1)), kMaxPrecision);
    }
};

// Integers in style "X" are handled before this by `textOf`; for other numbers that letter ends in
// the failure below.
std::string styled(const Digits& digits, std::string_view styleText) {
    const Style style(styleText);
    const std::size_t places = style.precision.value_or(2);
    switch (style.letter) {
        case 0: return layOut(digits, pictureLayout(styleText));
        case 'F': return layOut(digits, {.leastPlaces = places, .mostPlaces = places});
        case 'N': return layOut(digits, {.leastPlaces = places, .mostPlaces = places, .grouped = true});
        case 'P': return layOut(digits, {.leastPlaces = places, .mostPlaces = places, .grouped = true, .suffix = "%"});
        // No decimals are kept, so a fraction is rounded to a whole number. "D3" prints 5 as
        // "005", and even "D0" shows one digit for zero.
        case 'D': return layOut(digits, {.wholeDigits = std::max<std::size_t>(style.precision.value_or(1), 1)});
        // Ignores the precision and shows the digits in full, without an exponent.
        case 'G': return layOut(digits, {.mostPlaces = digits.fraction.size()});
        default: fail("\"{}\" is no style of number", styleText);
    }
}

// Text has no styles; whatever is asked for is ignored.
std::string textOf(const std::string& text, std::string_view) {
    return text;
}

std::string textOf(std::int64_t value, std::string_view styleText) {
    const Style style(styleText);
    if (style.letter != 'X')
        return styleText.empty() ? std::to_string(value) : styled(Digits(std::to_string(value)), styleText);
    // A negative number shows its two's complement, in 32 bits when it fits them.
    const std::uint64_t bits =
        std::in_range<int>(value) ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
    // The precision is the least number of digits: 255 is "00FF" as "X4" and "00ff" as "x4", while
    // -1 as "X" is "FFFFFFFF".
    const std::string text = fmt::format("{:0>{}x}", bits, style.precision.value_or(0));
    return styleText[0] == 'X' ? toUpper(text) : text;
}

std::string textOf(const Decimal& value, std::string_view style) {
    return style.empty() ? value.toString() : styled(Digits(value.toString()), style);
}

std::string textOf(std::floating_point auto value, std::string_view style) {
    // These two have no digits for `Digits` to read, so they return before any style is looked at.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // The shortest text that reads back as the same value, so 0.1f is rounded as "0.1" and not as
    // its longer binary value. Zero is set apart because negative zero would print as "-0".
    const std::string shortest = value == 0 ? "0" : fmt::format("{}", value);
    return style.empty() ? toUpper(shortest) : styled(Digits(shortest), style);
}

}  // namespace

// The type held in `value_` picks the `textOf` overload.
std::string FormatArg::text(std::string_view style) const {
    return std::visit([style](const auto& value) { return textOf(value, style); }, value_);
}

}  // namespace engine
