/*
 * Does exact base-ten arithmetic by working out each result in 512-bit integers and then cutting
 * it down to a 96-bit coefficient with 0 to 28 digits after the point. Parsing, sums, products,
 * quotients and remainders build an `Exact`, whose `tryFit` rounds half to even and detects
 * overflow; `fit` turns that overflow into a thrown error. `round` shares `dropDigits` with it but
 * lets the caller choose how ties go. Floating-point values come and go as text, so those
 * conversions rest on `tryParse` and `toString`.
 */
#include "engine/base/decimal.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <ostream>

#include "engine/base/error.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// Room for the widest intermediate result: a 29-digit dividend moved 56 places.
using Wide = boost::multiprecision::int512_t;

constexpr int kCoefficientBits = 96;
// Digits of a text beyond these can only decide a tie.
constexpr int kMaxTextDigits = 60;

// The exponent must not be negative: the cast would make it huge.
Wide powerOfTen(int exponent) {
    return pow(Wide(10), static_cast<unsigned>(exponent));
}

// `inexact` says that the true magnitude is a little above the given one, which breaks a tie.
Wide dropDigits(const Wide& magnitude, int digits, Rounding rounding, bool inexact = false) {
    const Wide unit = powerOfTen(digits);
    const Wide kept = magnitude / unit;
    // Doubling the rest compares it with half a unit without fractions. Dropping one digit of 25
    // leaves 10 against 10, a tie: 2 when rounding to even, 3 away from zero.
    const Wide twiceRest = magnitude % unit * 2;
    const bool tieGoesUp = inexact || rounding == Rounding::HalfAwayFromZero || bit_test(kept, 0);
    return twiceRest > unit || (twiceRest == unit && tieGoesUp) ? kept + 1 : kept;
}

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

Decimal fromSignificantDigits(double value, int digits) {
    // One digit stands before the point, hence `digits - 1`: 4.99f is written as 4.990000e+00 and
    // normalized to 4.99. Infinity and NaN give text without digits, so they fail here.
    const auto result = Decimal::tryParse(fmt::format("{:.{}e}", value, digits - 1));
    if (!result) fail("{} does not fit a decimal", value);
    return result->normalized();
}

}  // namespace

// A result before it is cut down to what a Decimal holds.
struct Decimal::Exact {
    Wide coefficient;
    int scale = 0;
    bool inexact = false;

    // `scale` must be at least the value's own, since this only appends zeros.
    static Wide atScale(const Decimal& value, int scale) {
        return Wide(value.coefficient_) * powerOfTen(scale - value.scale_);
    }

    // Gives up digits after the point, rounding once, until the rest fits.
    std::optional<Decimal> tryFit() const {
        const Wide magnitude = boost::multiprecision::abs(coefficient);
        for (int dropped = std::max(0, scale - kMaxScale); dropped <= scale; ++dropped) {
            // Each try starts again from the full magnitude. Rounding an already rounded value
            // could go wrong: 0.45 would become 0.4 in one step, but 2.451 cut to 2.45 and then to
            // 2.4 has lost the 1 that makes it 2.5.
            const Wide kept = dropDigits(magnitude, dropped, Rounding::HalfToEven, inexact);
            if (kept >> kCoefficientBits != 0) continue;
            const auto narrow = static_cast<Coefficient>(kept);
            return Decimal(coefficient < 0 ? -narrow : narrow, scale - dropped);
        }
        // Even without any digits after the point, the whole part needs more than 96 bits.
        return std::nullopt;
    }

    Decimal fit() const {
        const auto result = tryFit();
        if (!result) fail("the result is too large for a decimal");
        return *result;
    }

    // Reads digits with at most one point from the front of `text`. False when there is no digit.
    bool readDigits(std::string_view& text) {
        bool anyDigit = false;
        bool afterPoint = false;
        int significant = 0;
        for (; !text.empty(); text.remove_prefix(1)) {
            if (text[0] == '.' && !afterPoint) {
                afterPoint = true;
                continue;
            }
            if (!isDigit(text[0])) break;
            anyDigit = true;
            if (significant < kMaxTextDigits) {
                coefficient = coefficient * 10 + (text[0] - '0');
                // Leading zeros do not count towards the limit, as the coefficient is still zero.
                significant += coefficient != 0;
                scale += afterPoint;
            } else {
                inexact |= text[0] != '0';
                // A digit left out before the point still makes the number ten times larger, so
                // the scale falls, even below zero. One left out after the point changes neither.
                scale -= !afterPoint;
            }
        }
        return anyDigit;
    }
};

Decimal::Decimal(float value) : Decimal(fromSignificantDigits(value, 7)) {}

Decimal::Decimal(double value) : Decimal(fromSignificantDigits(value, 15)) {}

std::optional<Decimal> Decimal::tryParse(std::string_view text) {
    const std::string trimmed = trim(text);
    std::string_view rest = trimmed;
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) rest.remove_prefix(1);

    Exact exact;
    if (!exact.readDigits(rest)) return std::nullopt;
    std::int64_t scale = exact.scale;
    if (!rest.empty()) {
        const auto exponent = tryParseInt(rest.substr(1));
        // The exponent must fill the remaining text, and no blank may follow the "e".
        if ((rest[0] != 'e' && rest[0] != 'E') || !exponent || kBlanks.find(rest[1]) != kBlanks.npos) {
            return std::nullopt;
        }
        scale -= *exponent;
    }
    // Past these limits everything overflows or is zero alike.
    exact.scale = static_cast<int>(std::clamp<std::int64_t>(scale, -kMaxScale - 1, kMaxScale + kMaxTextDigits + 1));
    // A coefficient has no negative scale, so "12e3" turns from 12 at scale -3 into 12000 at scale
    // 0.
    if (exact.scale < 0) exact.coefficient *= powerOfTen(-std::exchange(exact.scale, 0));
    if (negative) exact.coefficient = -exact.coefficient;
    return exact.tryFit();
}

Decimal Decimal::parse(std::string_view text) {
    const auto value = tryParse(text);
    if (!value) fail("\"{}\" is no decimal number", text);
    return *value;
}

Decimal Decimal::maxValue() {
    return Decimal((Coefficient(1) << kCoefficientBits) - 1, 0);
}

int Decimal::toInt() const {
    const std::int64_t whole = toLong();
    if (!std::in_range<int>(whole)) fail("{} does not fit a 32-bit integer", *this);
    return static_cast<int>(whole);
}

std::int64_t Decimal::toLong() const {
    const Coefficient whole = truncate().coefficient_;
    // Narrowing and comparing at full width shows whether any bits were lost.
    if (whole != static_cast<std::int64_t>(whole)) fail("{} does not fit a 64-bit integer", *this);
    return static_cast<std::int64_t>(whole);
}

float Decimal::toFloat() const {
    return parseFloat(toString());
}

double Decimal::toDouble() const {
    return parseDouble(toString());
}

std::string Decimal::toString() const {
    // Padding to one digit more than the scale leaves a zero before the point: 5 at scale 2
    // becomes "005", then "0.05". The sign is added last so that it takes no part in the padding.
    std::string text = fmt::format("{:0{}}", abs().coefficient_, scale_ + 1);
    if (scale_ > 0) text.insert(text.size() - scale_, ".");
    return sign() < 0 ? "-" + text : text;
}

Decimal Decimal::round(int places, Rounding rounding) const {
    if (places < 0 || places > kMaxScale) fail("a decimal cannot be rounded to {} places", places);
    if (places >= scale_) return *this;
    // Works on the magnitude and puts the sign back, so both signs round alike: -2.5 gives -2 to
    // even and -3 away from zero.
    const auto kept = static_cast<Coefficient>(dropDigits(Wide(abs().coefficient_), scale_ - places, rounding));
    return Decimal(kept * sign(), places);
}

Decimal Decimal::truncate() const {
    Decimal whole = *this;
    // Integer division cuts toward zero, so going digit by digit loses nothing: -1.75 becomes
    // -1.7, then -1.
    for (; whole.scale_ > 0; --whole.scale_) whole.coefficient_ /= 10;
    return whole;
}

Decimal Decimal::floor() const {
    const Decimal whole = truncate();
    // Truncation moves only negative fractions up: -1.5 gives -1, which is above it, so the floor
    // is -2.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::ceiling() const {
    return -(-*this).floor();
}

Decimal Decimal::normalized() const {
    Decimal result = *this;
    for (; result.scale_ > 0 && result.coefficient_ % 10 == 0; --result.scale_) result.coefficient_ /= 10;
    return result;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    using Exact = Decimal::Exact;
    const int scale = std::max(a.scale_, b.scale_);
    // At a common scale the coefficients simply add: 1.5 + 0.25 is 150 + 25 at scale 2, or 1.75.
    return Exact{Exact::atScale(a, scale) + Exact::atScale(b, scale), scale}.fit();
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    return Decimal::Exact{Wide(a.coefficient_) * Wide(b.coefficient_), a.scale_ + b.scale_}.fit();
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.sign() == 0) fail("{} cannot be divided by zero", a);
    // One digit more than can be kept, so that there is one to round by.
    constexpr int kScale = Decimal::kMaxScale + 1;
    // Moving the dividend by the divisor's scale as well cancels that scale: 1 / 0.5 is 10^30 / 5,
    // which is 2 at 29 places.
    const Wide dividend = Decimal::Exact::atScale(a, kScale + b.scale_);
    const Wide divisor = b.coefficient_;
    // A remainder means that digits follow the 29th place, so an apparent tie there must round up.
    Decimal quotient = Decimal::Exact{dividend / divisor, kScale, dividend % divisor != 0}.fit();
    // Trailing zeros go, except those that the dividend had over the divisor: 3.00 / 2 is 1.50.
    const int leastScale = std::max(0, a.scale_ - b.scale_);
    for (; quotient.scale_ > leastScale && quotient.coefficient_ % 10 == 0; --quotient.scale_) {
        quotient.coefficient_ /= 10;
    }
    return quotient;
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    using Exact = Decimal::Exact;
    if (b.sign() == 0) fail("{} cannot be divided by zero", a);
    const int scale = std::max(a.scale_, b.scale_);
    // The remainder always fits: it is smaller than the divisor and no larger than the dividend,
    // and one of them already has this scale.
    return Exact{Exact::atScale(a, scale) % Exact::atScale(b, scale), scale}.fit();
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.scale_ == b.scale_) return a.coefficient_ <=> b.coefficient_;
    const int scale = std::max(a.scale_, b.scale_);
    // Widening first keeps the added zeros from overflowing: 1.5 and 1.50 both become 150 and are
    // equivalent.
    return Decimal::Exact::atScale(a, scale).compare(Decimal::Exact::atScale(b, scale)) <=> 0;
}

std::ostream& operator<<(std::ostream& out, const Decimal& value) {
    return out << value.toString();
}

void fromText(std::string_view text, Decimal& value) {
    // When the text is bad, `parse` throws before the assignment and `value` keeps its old number.
    value = Decimal::parse(text);
}

}  // namespace engine
