// Maps as text: "key=value" entries, and the form "{{a = 1},{b = 2}}".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace game::Commonfun {

using TextMap = engine::OrderedMap<std::string, std::string>;

// Blanks are dropped. Without a key before an "=", all of `source` is the key, blanks included.
void ResolveKeyValue(std::string_view source, std::string& key, std::string& value);
// These two skip what is no entry; of two with one key, the later holds.
engine::OrderedMap<std::string, int> ArrayToDictionary(const std::vector<std::string>& array);
TextMap ArrayToDictionaryFormstring(const std::vector<std::string>& array);

std::string DictionaryToString(const TextMap& dic);
TextMap StringToDictionary(std::string_view str);

}  // namespace game::Commonfun
