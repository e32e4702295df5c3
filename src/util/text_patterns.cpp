// The functions of text_tools.h that take regular expressions, which are slow to compile.

#include <optional>
#include <regex>
#include <set>

#include "util/text_tools.h"

namespace game::Tools {
namespace {

// Offsets into the whole text, with `end` one past the last character.
struct Span {
    std::size_t begin;
    std::size_t end;
};

std::optional<Span> firstMatch(const std::string& text, std::size_t from, const std::regex& pattern) {
    // The caller resumes one past the last match, so after an empty match at the very end `from`
    // is size + 1.
    if (from > text.size()) return std::nullopt;
    // Lets `^` and `\b` look at the character before `from`; otherwise the search would treat that
    // place as the start of the text.
    const auto flags = from > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default;
    std::smatch match;
    if (!std::regex_search(text.begin() + from, text.end(), match, pattern, flags)) return std::nullopt;
    const std::size_t begin = from + match.position();
    return Span{begin, begin + match.length()};
}

}  // namespace

// std::regex cannot look behind, so the places where a start delimiter ends are collected first.
std::vector<std::string> MidStrEx_New(const std::string& sourse, const std::string& startstr,
                                      const std::string& endstr) {
    const std::regex opening(startstr, std::regex::ECMAScript | std::regex::multiline);
    const std::regex closing(endstr, std::regex::ECMAScript | std::regex::multiline);

    std::set<std::size_t> starts;
    // Resumes one character after the match began, not where it ended, so overlapping openings are
    // found too. Several may end at the same place; the set keeps one and sorts them.
    for (auto match = firstMatch(sourse, 0, opening); match; match = firstMatch(sourse, match->begin + 1, opening)) {
        starts.insert(match->end);
    }

    std::vector<std::string> pieces;
    std::size_t taken = 0;
    for (const std::size_t start : starts) {
        // Skips openings inside the piece just taken: with brackets as delimiters, "[a[b]c]" gives
        // only "a[b".
        if (start < taken) continue;
        const auto end = firstMatch(sourse, start, closing);
        // If nothing closes after this start, nothing closes after a later one either.
        if (!end) break;
        pieces.push_back(sourse.substr(start, end->begin - start));
        // Stops before the closing match, so that can open the next piece: "|a|b|" split at bars
        // gives "a" and "b".
        taken = end->begin;
    }
    return pieces;
}

// `replaceStr` is read first as plain text, then as a pattern: "a.b" must occur literally, but
// then "axb" is replaced as well. In `showStr`, `$&` and `$1` stand for matched text.
std::string replaceDialog(const std::string& dialog, const std::string& replaceStr, const std::string& showStr) {
    if (!Contains(dialog, replaceStr)) return dialog;
    return std::regex_replace(dialog, std::regex(replaceStr, std::regex::icase), showStr);
}

}  // namespace game::Tools
