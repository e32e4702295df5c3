// Texts as 16-bit code units, in which the text functions of `Commonfun` count lengths and positions, and the mapping
// between the two Chinese scripts.
#pragma once

#include <string>
#include <string_view>

namespace game {

// A malformed byte, or half of a pair of units, becomes the replacement character.
std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view units);

namespace Commonfun {
// Replaces each backslash, "u" and four hexadecimal digits by the character of that code.
std::string Static_Unicode2String(std::string_view source);
}  // namespace Commonfun

namespace ChineseStringUtility {
// Character by character, so the length stays.
std::string ToTraditional(std::string_view source);
}  // namespace ChineseStringUtility

}  // namespace game
