/*
 * Cuts, trims, joins and re-encodes text byte by byte, returning new strings. The splitting
 * functions share one loop and differ only in how they find the next separator; `replaceAll` is a
 * split followed by a join. Bytes outside ASCII pass through the case functions unchanged, so
 * UTF-8 survives.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

// `findSeparator` gives the position of the next separator in what is left of the text.
std::vector<std::string> splitWith(std::string_view text, std::size_t separatorSize, EmptyPieces empty,
                                   auto findSeparator) {
    // With "a||b" and "|" the ends found are 1, 0 and npos, giving "a", "" and "b"; `substr` takes
    // npos as the rest of the text.
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = findSeparator(text);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        // Must come before the prefix is removed, as npos plus the separator's size would wrap
        // round.
        if (end == text.npos) return pieces;
        text.remove_prefix(end + separatorSize);
    }
}

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
    }
    return result;
}

bool isUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           letter == '-' || letter == '.' || letter == '_' || letter == '~';
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator, EmptyPieces empty) {
    return split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    // An empty separator would be found at 0 each time and the loop would never advance, so it
    // counts as not found.
    return splitWith(text, separator.size(), empty,
                     [&](std::string_view rest) { return separator.empty() ? rest.npos : rest.find(separator); });
}

std::vector<std::string> splitAny(std::string_view text, std::string_view separators, EmptyPieces empty) {
    return splitWith(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string trim(std::string_view text, std::string_view characters) {
    return trimEnd(trimStart(text, characters), characters);
}

std::string trimStart(std::string_view text, std::string_view characters) {
    // If the text holds nothing but the given characters, the search gives npos, on which `substr`
    // would throw; `min` turns it into the size, and the result is empty.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string trimEnd(std::string_view text, std::string_view characters) {
    // When nothing is left to keep, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(kBlanks) == text.npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text isn't searched again: replacing "aa" by "b" in "aaa" splits it into "" and "a"
    // and gives "ba".
    return join(split(text, from), to);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && toLower(a) == toLower(b);
}

std::string escapeUrl(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        if (isUnreserved(letter)) {
            result += letter;
        } else {
            result += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return result;
}

std::string unescapeUrl(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        unsigned char byte = 0;
        // "%41" becomes "A". Both digits must be read, so "%4G" or a "%" too near the end is
        // copied as it stands.
        const bool escaped = text[0] == '%' && text.size() >= 3 &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        result += escaped ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return result;
}

}  // namespace engine
