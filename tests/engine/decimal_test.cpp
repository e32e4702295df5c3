/*
 * Checks a decimal number type: the scale its results carry, its rounding, its comparisons and the
 * input it refuses. Results are compared as text because equality ignores the scale, so a wrong
 * number of trailing zeros would otherwise go unnoticed.
 */
#include "engine/base/decimal.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace engine {
namespace {

TEST(Decimal, ArithmeticKeepsItsScaleAndRoundsOnlyWhatDoesNotFit) {
    // A product adds the scales of its factors, so 0.15 * 100 keeps two decimals, while 1e-20
    // squared would need 40 and rounds to zero at 28. Plain round() takes halves to the even
    // neighbour, 2.5 to 2 and 3.5 to 4. A float brings only its seven significant digits, hence
    // 123456800.
    const std::pair<Decimal, const char*> cases[] = {
        {0.15_dec * 100, "15.00"},
        {1.5_dec * 2, "3.0"},
        {0.1_dec + 0.20_dec, "0.30"},
        {1 - 1.005_dec, "-0.005"},
        {10_dec / 4, "2.5"},
        {3.00_dec / 2, "1.50"},
        {100_dec / 0.5_dec, "200"},
        {1_dec / 3, "0.3333333333333333333333333333"},
        {-2_dec / 3, "-0.6666666666666666666666666667"},
        {100_dec / 3, "33.333333333333333333333333333"},
        {-7.5_dec % 2, "-1.5"},
        {7_dec % -2, "1"},
        {Decimal::maxValue() - 0.5_dec, "79228162514264337593543950334"},
        {1e-20_dec * 1e-20_dec, "0.0000000000000000000000000000"},
        {(2.5_dec).round(), "2"},
        {(3.5_dec).round(), "4"},
        {(-2.345_dec).round(2, Rounding::HalfAwayFromZero), "-2.35"},
        {(1.5_dec).round(2), "1.5"},
        {(-1.5_dec).truncate(), "-1"},
        {(-1.5_dec).floor(), "-2"},
        {(1.01_dec).ceiling(), "2"},
        {(150.00_dec).normalized(), "150"},
        {Decimal(4.99f), "4.99"},
        {Decimal(0.1f), "0.1"},
        {Decimal(123456789.0f), "123456800"},
        {Decimal(0.1 + 0.2), "0.3"},
        {Decimal::parse(" +1.50E+1 "), "15.0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.toString(), text);
}

TEST(Decimal, ComparesByValueWhateverTheScale) {
    EXPECT_EQ(15.00_dec, 15);
    EXPECT_LT(-0.1_dec, 0);
    EXPECT_GT(Decimal::maxValue(), 0.0000000000000000000000000001_dec);
}

TEST(Decimal, RefusesWhatItCannotHold) {
    EXPECT_THROW(Decimal::maxValue() + 1, Error);
    // Dividing by a half doubles the value, which no longer fits.
    EXPECT_THROW(Decimal::maxValue() / 0.5_dec, Error);
    EXPECT_THROW(1_dec / 0, Error);
    EXPECT_THROW(1_dec % 0, Error);
    EXPECT_THROW(Decimal(1e30f), Error);
    EXPECT_THROW(Decimal(std::nanf("")), Error);
    EXPECT_THROW((2147483648_dec).toInt(), Error);
    // The fraction is cut off before the range is checked, so -2147483648.9 still fits, while
    // 2147483648 is one too many.
    EXPECT_EQ((-2147483648.9_dec).toInt(), INT32_MIN);
    for (const char* text : {"", "-", ".", "1.2.3", "1,5", "1e", "1e 2", "1 2", "1e2000000000", "0x10"}) {
        EXPECT_FALSE(Decimal::tryParse(text)) << text;
    }
}

}  // namespace
}  // namespace engine
