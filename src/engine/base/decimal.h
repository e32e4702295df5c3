// An exact base-ten number, for amounts and percentages that must not drift.
//
// It holds 28 or 29 digits (a 96-bit coefficient) and remembers how many of them stand after the
// point, so 0.15 * 100 prints "15.00" while still comparing equal to 15. Overflow and division by
// zero throw.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

// What to do with a value that lies exactly between two results.
enum class Rounding { HalfToEven, HalfAwayFromZero };

class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(T whole) : coefficient_(whole) {}
    // Takes 7 significant digits, so 4.99f becomes 4.99.
    explicit Decimal(float value);
    // Takes 15 significant digits.
    explicit Decimal(double value);

    // Accepts outer blanks, a sign, a point and an exponent. The scale is the text's: "1.50" keeps its zero.
    static Decimal parse(std::string_view text);
    static std::optional<Decimal> tryParse(std::string_view text);
    static Decimal maxValue();

    // The number of digits after the point.
    int scale() const { return scale_; }
    int sign() const { return (coefficient_ > 0) - (coefficient_ < 0); }

    // These truncate toward zero and throw when the whole part does not fit.
    int toInt() const;
    std::int64_t toLong() const;
    float toFloat() const;
    double toDouble() const;
    std::string toString() const;

    // Never pads: 1.5 rounded to two places stays 1.5.
    Decimal round(int places = 0, Rounding rounding = Rounding::HalfToEven) const;
    Decimal truncate() const;
    Decimal floor() const;
    Decimal ceiling() const;
    Decimal abs() const { return sign() < 0 ? -*this : *this; }
    // The same value without trailing zeros after the point.
    Decimal normalized() const;

    Decimal operator-() const { return Decimal(-coefficient_, scale_); }
    // A sum keeps the larger scale, a product the sum of both; a remainder has the dividend's sign.
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }
    Decimal& operator%=(const Decimal& other) { return *this = *this % other; }

    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
    friend std::ostream& operator<<(std::ostream& out, const Decimal& value);

private:
    __extension__ using Coefficient = __int128;
    struct Exact;

    constexpr Decimal(Coefficient coefficient, int scale) : coefficient_(coefficient), scale_(scale) {}

    Coefficient coefficient_ = 0;
    int scale_ = 0;
};

void fromText(std::string_view text, Decimal& value);

// 0.15_dec is exactly 0.15.
inline Decimal operator""_dec(const char* digits) {
    return Decimal::parse(digits);
}

}  // namespace engine

template <>
struct fmt::formatter<engine::Decimal> : fmt::formatter<std::string_view> {
    auto format(const engine::Decimal& value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(value.toString(), context);
    }
};
