// Loose reading of JSON-like text by counting brackets. It knows nothing of escapes or of brackets inside quotes; real
// JSON goes through engine/base/json.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace game {
struct jsonValue;
}

namespace game::Commonfun {

// The index of the first "[" ("Mid") or "{" ("Big"), and of the bracket that closes it; -1 for none.
int FindMidLeft(std::string_view str);
int FindMidRight(std::string_view str);
int FindBigLeft(std::string_view str);
int FindBigRight(std::string_view str);

// The inner texts of the top-level brace groups.
std::vector<std::string> StringApBrackets(std::string_view str);
// Those inside the first group.
std::vector<std::string> StringApBrackets2(std::string_view str);

// The keys and values of one object, but for its lists. A value is left as it is written, with any quotes and braces.
engine::OrderedMap<std::string, std::string> JsonStringToDictionary(std::string_view str);

// The keys and values of one object. Quotes become blanks, and values are not trimmed. `isNextList` learns for each
// key whether its value is a list.
engine::OrderedMap<std::string, std::string> JsonStringToDictionaryAll(
    std::string_view str, engine::OrderedMap<std::string, bool>& isNextList);

jsonValue ResolveJson(const std::string& str);

}  // namespace game::Commonfun
