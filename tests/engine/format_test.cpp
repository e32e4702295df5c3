/*
 * Checks how values become text, alone with a style or inside a pattern with numbered or named
 * placeholders, and the small helpers that split, trim, replace and escape strings.
 */
#include "engine/base/format.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Format, NumbersInEveryStyle) {
    // Halves round away from zero by the written digits, so 1.005 gives 1.01 although the double
    // lies slightly below it. A result that rounds to zero loses its minus sign, and # leaves a
    // zero digit out, so 0 under .## is empty.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {4.99f, "", "4.99"},       {3.0f, "", "3"},
        {0.00001f, "", "1E-05"},   {-0.0f, "", "0"},
        {true, "", "True"},        {15.00_dec, "", "15.00"},
        {15.50_dec, "G0", "15.5"}, {2.5f, "f0", "3"},
        {1.005, "F2", "1.01"},     {99.996f, "F2", "100.00"},
        {-0.001f, "F2", "0.00"},   {1e-7, "F3", "0.000"},
        {-7, "D3", "-007"},        {1234567, "N0", "1,234,567"},
        {255, "X4", "00FF"},       {-1, "x", "ffffffff"},
        {0.256f, "P0", "26%"},     {0.5f, ".##", ".5"},
        {12.0f, ".##", "12"},      {0, ".##", ""},
        {59.94f, "0.", "60"},      {5, "00", "05"},
        {1.5f, "0.00", "1.50"},    {1e20, "#,##0.#", "100,000,000,000,000,000,000"},
    };
    for (const auto& [value, style, text] : cases) EXPECT_EQ(toText(value, style), text) << style;
}

TEST(Format, ByPosition) {
    EXPECT_EQ(formatText("mat={1}_-{0}|{0:F1} {{x}}", 50, "4"), "mat=4_-50|50.0 {x}");
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(formatText("[{0,3}][{0,-3}]", "天"), "[  天][天  ]");
    for (const char* pattern : {"{1}", "{", "}", "{n}", "{0,x}"})
        EXPECT_THROW(formatText(pattern, 1), Error) << pattern;
}

TEST(Format, ByNameLeavesUnknownPlaceholdersAndNeverRereadsAValue) {
    const auto lookUp = [](std::string_view name) -> std::optional<FormatArg> {
        if (name == "lv") return 7;
        // This value looks like a placeholder itself and must come out as it is, since text
        // already put in is not searched again.
        if (name == "0") return "{lv}";
        return std::nullopt;
    };
    EXPECT_EQ(formatNamed("{lv:D2} {0} {other} { {lv}", lookUp), "07 {lv} {other} { 7");
}

TEST(Strings, SplitTrimAndEscape) {
    // Four pieces, two of them empty: each separator ends one piece and starts another.
    EXPECT_THAT(split("a||b|", '|'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", '|'), ElementsAre(""));
    EXPECT_THAT(splitAny("a, b", ", ", EmptyPieces::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(trim(" \t\n"), "");
    // The search goes on behind each replacement: the first two letters become one, the third
    // stays, and the new pair is not matched again.
    EXPECT_EQ(replaceAll("aaa", "aa", "a"), "aa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(escapeUrl("a+b/=é"), "a%2Bb%2F%3D%C3%A9");
    EXPECT_EQ(unescapeUrl("a%2Bb%zz%4"), "a+b%zz%4");
}

}  // namespace
}  // namespace engine
