/*
 * Cuts text into lists and joins lists into text. The number readers split first and then convert
 * piece by piece, so an unreadable piece becomes a 0 in its place instead of vanishing. Flags,
 * comma-separated fields and tagged texts are handled as UTF-16 units, and the pieces of text go
 * back to UTF-8.
 */
#include "util/commonfun/list_text.h"

#include <algorithm>

#include "util/commonfun/conversions.h"
#include "util/commonfun/unicode_text.h"

namespace game::Commonfun {
namespace {

template <class List, class Convert>
auto convertEach(const List& list, Convert convert) {
    // `front()` is named for its type and never run, so an empty list is fine here.
    std::vector<decltype(convert(list.front()))> converted;
    for (const auto& element : list) converted.push_back(convert(element));
    return converted;
}

}  // namespace

TextList SplitFromStringList(std::string_view str, std::string_view split) {
    return str.empty() ? TextList() : engine::split(str, split);
}

TextList SplitArrayFromStringList(std::string_view str, const TextList& split) {
    if (str.empty()) return {};
    TextList pieces{std::string(str)};
    for (const std::string& separator : split) {
        // The exchange empties `pieces` so that it can be refilled while the old ones are read.
        // "a=1|b=2" at "|" and then "=" goes from "a=1", "b=2" to "a", "1", "b", "2".
        for (const std::string& piece : std::exchange(pieces, {})) {
            std::ranges::move(engine::split(piece, separator), std::back_inserter(pieces));
        }
    }
    return pieces;
}

std::vector<int> SplitFromList(std::string_view str, std::string_view split) {
    // Empty pieces go before the conversion, so "1__2" gives 1, 2. `ListStringToListInt` by itself
    // turns an empty element into a 0.
    return ListStringToListInt(engine::split(str, split, EmptyPieces::Drop));
}

std::vector<float> SplitFromFloatList(std::string_view str, std::string_view split) {
    return ListStringToListFloat(engine::split(str, split, EmptyPieces::Drop));
}

std::vector<int> ListStringToListInt(const TextList& list) {
    return convertEach(list, ConvertInt);
}

std::vector<float> ListStringToListFloat(const TextList& list) {
    return convertEach(list, Convertfloat);
}

TextList StringToList(std::string_view str) {
    return SplitFromStringList(str, "/");
}

std::string ListToString(const TextList& list) {
    return join(list, "/");
}

std::string ListIntToString(const std::vector<int>& list) {
    return join(list, "_");
}

std::string ListFloatToString(const std::vector<float>& list) {
    return join(convertEach(list, [](float value) { return toText(value); }), "_");
}

std::vector<bool> StringToBoolList(std::string_view str) {
    // One flag for each unit; whatever isn't "1" is false, so "1x0" gives true, false, false.
    return convertEach(toUtf16(str), [](char16_t unit) { return unit == u'1'; });
}

std::string BoolListToString(const std::vector<bool>& list) {
    return join(convertEach(list, [](bool value) { return value ? '1' : '0'; }), "");
}

TextList ResolveCSV(std::string_view str) {
    const std::u16string units = toUtf16(str);
    std::u16string_view rest = units;
    TextList fields;
    // Runs while a comma is left; the last field is added after the loop. "a," therefore gives "a"
    // and an empty field.
    while (rest.find(u',') != rest.npos) {
        const bool quoted = rest.starts_with(u'"');
        if (quoted) rest.remove_prefix(1);
        // Without a closing quote or comma the field takes the rest of the line.
        const std::size_t length = std::min(rest.find(quoted ? u'"' : u','), rest.size());
        fields.push_back(toUtf8(rest.substr(0, length)));
        const std::size_t next = length + (quoted ? 2 : 1);
        // Passes the end when a quoted field closes the line, as in "a,b" within quotes; returning
        // here avoids an extra empty field.
        if (next > rest.size()) return fields;
        rest.remove_prefix(next);

        // A last quoted field without a comma would end the loop and keep its quotes. They are
        // taken off here, and the break keeps commas inside it from being split.
        const bool isLastQuotedField = rest.size() >= 3 && rest.find(u'"', 1) == rest.size() - 1;
        if (isLastQuotedField) {
            rest = rest.substr(1, rest.size() - 2);
            break;
        }
    }
    fields.push_back(toUtf8(rest));
    return fields;
}

TextList ResolveStringToList(std::string_view source, std::string_view tagLeft, std::string_view tagRight) {
    std::string rest;
    return ResolveStringToListRef(source, rest, tagLeft, tagRight);
}

TextList ResolveStringToListRef(std::string_view source, std::string& content, std::string_view tagLeft,
                                std::string_view tagRight) {
    const std::u16string left = toUtf16(tagLeft), right = toUtf16(tagRight);
    std::u16string rest = toUtf16(source);
    TextList found;
    while (true) {
        const std::size_t from = rest.find(left), to = rest.find(right);
        // "[a][b]c" gives "a" and "b" and leaves "c". An empty pair, or a closing tag ahead of the
        // opening one, ends the search.
        if (from == rest.npos || to == rest.npos || to <= from + 1) break;
        found.push_back(toUtf8(rest.substr(from + 1, to - from - 1)));
        // Text before the pair goes as well, so the next round searches only what follows it.
        rest.erase(0, to + right.size());
    }
    // Written last, when `source` has been copied, so `source` may view the same string. If no
    // pair is found, this is the whole source.
    content = toUtf8(rest);
    return found;
}

}  // namespace game::Commonfun
