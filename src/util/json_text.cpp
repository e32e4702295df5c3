/*
 * Cuts JSON-like text apart by looking for brackets, colons and commas, without parsing it. The
 * Find functions locate a bracket pair, and StringApBrackets takes one brace group after another
 * off the front. The two dictionary functions eat the text in the same way, one key and value per
 * round, and use the square brackets to step over a list whole. ResolveJson stands apart and
 * leaves the work to jsonValue.
 */
#include "util/json_text.h"

#include "core/records/json_value.h"
#include "engine/base/strings.h"

namespace game::Commonfun {
using namespace engine;

namespace {

int opening(std::string_view text, char open) {
    const std::size_t at = text.find(open);
    return at == text.npos ? -1 : static_cast<int>(at);
}

// Nested pairs are skipped by depth. A closing bracket ahead of the first opening one takes the
// depth below 0, so "a][b]" gives -1.
int closing(std::string_view text, char open, char close) {
    int depth = 0;
    for (int at = 0; at < std::ssize(text); ++at) {
        if (text[at] == open) ++depth;
        if (text[at] == close && --depth == 0) return at;
    }
    return -1;
}

// The last value has no comma after it, so `count` may pass the end by one; substr would throw for
// that.
std::string_view after(std::string_view text, std::size_t count) {
    return text.substr(std::min(count, text.size()));
}

}  // namespace

int FindMidLeft(std::string_view str) {
    return opening(str, '[');
}

int FindMidRight(std::string_view str) {
    return closing(str, '[', ']');
}

int FindBigLeft(std::string_view str) {
    return opening(str, '{');
}

int FindBigRight(std::string_view str) {
    return closing(str, '{', '}');
}

std::vector<std::string> StringApBrackets(std::string_view str) {
    std::vector<std::string> groups;
    while (true) {
        const int left = FindBigLeft(str);
        const int right = FindBigRight(str);
        // A group that is never closed leaves `right` at -1, which ends the walk with the groups
        // found so far.
        if (left < 0 || right < left) return groups;
        groups.emplace_back(str.substr(left + 1, right - left - 1));
        str.remove_prefix(right + 1);
    }
}

// "{{a}{b}}{c}" gives "a" and "b".
std::vector<std::string> StringApBrackets2(std::string_view str) {
    const std::vector<std::string> groups = StringApBrackets(str);
    return groups.empty() ? groups : StringApBrackets(groups.front());
}

OrderedMap<std::string, std::string> JsonStringToDictionary(std::string_view str) {
    OrderedMap<std::string, std::string> values;
    // For {"a":1,"b":[2,3],"c":4} the rounds store a as "1", pass over b, and store c as "4}". A
    // colon at the very front ends the walk.
    for (std::size_t colon = str.find(':'); colon != str.npos && colon > 0; colon = str.find(':')) {
        const std::string key = join(splitAny(str.substr(0, colon), "{}\" "), "");
        str.remove_prefix(colon + 1);

        const bool isList = trimStart(str).starts_with('[') && FindMidRight(str) > 0;
        // For a list the search starts at its closing bracket, so the commas inside do not end it.
        // A value in braces has no such protection and stops at its first comma.
        const std::size_t length = std::min(str.find(',', isList ? FindMidRight(str) : 0), str.size());
        if (!isList) values.set(key, std::string(str.substr(0, length)));
        str = after(str, length + 1);
    }
    return values;
}

OrderedMap<std::string, std::string> JsonStringToDictionaryAll(std::string_view str,
                                                               OrderedMap<std::string, bool>& isNextList) {
    OrderedMap<std::string, std::string> values;
    // `rest` is a view into this string, which therefore has to outlive the loop.
    const std::string unquoted = replaceAll(str, "\"", " ");
    std::string_view rest = unquoted;
    for (std::size_t colon = rest.find(':'); colon != rest.npos && colon > 0; colon = rest.find(':')) {
        std::string key(rest.substr(0, colon));
        std::erase_if(key, [](char c) { return std::string_view("{}[] ").find(c) != std::string_view::npos; });
        rest.remove_prefix(colon + 1);

        const bool isList = trimStart(rest).starts_with('[') && FindMidRight(rest) > 0;
        // Blanks before the list go first, so that the length below counts from its opening
        // bracket.
        if (isList) rest.remove_prefix(FindMidLeft(rest));
        // A list's length covers the closing bracket and the character after it: in "[2,3],x" the
        // bracket is at 4, the length is 6 and the value is "[2,3],". That is why only a plain
        // value skips one more character for its comma below.
        const std::size_t length = isList ? FindMidRight(rest) + 2 : std::min(rest.find(','), rest.size());
        values.set(key, std::string(rest.substr(0, length)));
        isNextList.set(key, isList);
        rest = after(rest, isList ? length : length + 1);
    }
    return values;
}

jsonValue ResolveJson(const std::string& str) {
    jsonValue node;
    node.Resolve(str);
    return node;
}

}  // namespace game::Commonfun
