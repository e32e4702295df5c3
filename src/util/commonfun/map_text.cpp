/*
 * Converts between text and maps of strings in two notations, both cut by one helper. For loose
 * "key=value" elements the spaces are stripped first, and the map of numbers is made from the map
 * of texts. The braced form keeps its spaces, since there " = " is what parts key from value.
 */
#include "util/commonfun/map_text.h"

#include <optional>
#include <tuple>

#include "util/commonfun/conversions.h"

namespace game::Commonfun {
namespace {

using TextEntry = std::pair<std::string, std::string>;

// Cuts at the first `sign`, so "a=b=c" gives "a" and "b=c". Without the sign, or with nothing
// before it, there is no entry; an empty value is accepted.
std::optional<TextEntry> cutEntry(const std::string& text, std::string_view sign) {
    const std::size_t at = text.find(sign);
    if (at == text.npos || at == 0) return std::nullopt;
    return TextEntry(text.substr(0, at), text.substr(at + sign.size()));
}

std::optional<TextEntry> readAssignment(std::string_view text) {
    return cutEntry(replaceAll(text, " ", ""), "=");
}

}  // namespace

void ResolveKeyValue(std::string_view source, std::string& key, std::string& value) {
    // Both strings are built before either is assigned, so `source` may be a view of `key` or
    // `value`.
    std::tie(key, value) = readAssignment(source).value_or(TextEntry(source, ""));
}

OrderedMap<std::string, int> ArrayToDictionary(const std::vector<std::string>& array) {
    OrderedMap<std::string, int> numbers;
    // Duplicates are settled in the text map, so of a repeated key just the last value is
    // converted.
    for (const auto& [key, value] : ArrayToDictionaryFormstring(array)) numbers.set(key, ConvertInt(value));
    return numbers;
}

TextMap ArrayToDictionaryFormstring(const std::vector<std::string>& array) {
    TextMap texts;
    for (const std::string& element : array) {
        if (const auto entry = readAssignment(element)) texts.set(entry->first, entry->second);
    }
    return texts;
}

std::string DictionaryToString(const TextMap& dic) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : dic) entries.push_back("{" + fmt::format("{0} = {1}", key, value) + "}");
    return "{" + join(entries, ",") + "}";
}

TextMap StringToDictionary(std::string_view str) {
    constexpr std::size_t kOuterBraces = 2;
    const std::vector<std::string> pieces = split(str, "},{");
    TextMap texts;
    for (const std::string& piece : pieces) {
        std::optional<TextEntry> entry = cutEntry(piece, " = ");
        // An empty map is written as "{}", which has no " = " and so ends here.
        if (!entry) continue;
        auto& [key, value] = *entry;
        // Splitting "{{a = 1},{b = 2}}" leaves "{{a = 1" and "b = 2}}": the outer braces sit on
        // the first key and the last value. A lone entry has both.
        if (&piece == &pieces.front()) key.erase(0, kOuterBraces);
        if (&piece == &pieces.back()) {
            value.resize(value.size() - std::min(kOuterBraces, value.size()));
            std::erase(value, '}');
        }
        texts.set(key, value);
    }
    return texts;
}

}  // namespace game::Commonfun
