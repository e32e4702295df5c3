// Filling in patterns that are only known at run time, such as translated texts and table cells,
// and the texts of numbers as the player sees them. Nothing here depends on the locale.
// For a pattern written in the code, fmt::format is the better tool.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/base/strings.h"

namespace engine {

// A number, a truth value or a text, on its way into a pattern.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::string text) : value_(std::move(text)) {}
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    FormatArg(const char* text) : value_(std::string(text)) {}
    FormatArg(char letter) : value_(std::string(1, letter)) {}
    FormatArg(bool value) : value_(std::string(value ? "True" : "False")) {}
    template <std::integral T>
    FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(Decimal value) : value_(value) {}

    // See `toText` for the styles.
    std::string text(std::string_view style = {}) const;

private:
    std::variant<std::string, std::int64_t, float, double, Decimal> value_;
};

// Without a style: the shortest text that reads back as the same float ("4.99", "3", "1E-05"),
// a decimal with its scale, "True" or "False". The styles, which round halves away from zero:
//   F2  two places     N0  thousands separated     D3  at least three digits     x, X2  hexadecimal
//   G0  no trailing zeros     P0  per cent     0.00, .##, #,##0  a picture: 0 always shows, # if needed
inline std::string toText(const FormatArg& value, std::string_view style = {}) {
    return value.text(style);
}

// Replaces "{0}", "{1:F2}" and "{2,-8}" (padded to a width); "{{" and "}}" are plain braces.
// Throws for a stray brace or a position with no argument.
std::string formatList(std::string_view pattern, const std::vector<FormatArg>& args);
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    return formatList(pattern, {FormatArg(args)...});
}

// The same with names: "{lv}", "{n:F1}", also "{0}". A placeholder that `lookUp` doesn't know, and a
// stray brace, stay as written.
using FormatLookUp = std::function<std::optional<FormatArg>(std::string_view name)>;
std::string formatNamed(std::string_view pattern, const FormatLookUp& lookUp);

}  // namespace engine
