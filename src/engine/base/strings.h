// Small helpers for UTF-8 text. Blanks and letter case are those of ASCII.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class EmptyPieces { Keep, Drop };

// "a||b" gives "a", "" and "b"; the empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
// Splits at each of the given characters.
std::vector<std::string> splitAny(std::string_view text, std::string_view separators,
                                  EmptyPieces empty = EmptyPieces::Keep);

template <class Range>
std::string join(const Range& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

inline constexpr std::string_view kBlanks = " \t\r\n\v\f";
std::string trim(std::string_view text, std::string_view characters = kBlanks);
std::string trimStart(std::string_view text, std::string_view characters = kBlanks);
std::string trimEnd(std::string_view text, std::string_view characters = kBlanks);
// Empty, or nothing but blanks.
bool isBlank(std::string_view text);

// An empty `from` replaces nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// Percent-encodes all but letters, digits and "-._~", for use in an address's query.
std::string escapeUrl(std::string_view text);
std::string unescapeUrl(std::string_view text);

}  // namespace engine
