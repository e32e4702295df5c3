// A node of a loosely parsed JSON text, in which every plain value stays a text.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"

namespace game {

struct jsonValue {
    // Two or more objects side by side become `m_listjson`. A single one is split into its plain values and its lists.
    void Resolve(const std::string& str);

    engine::OrderedMap<std::string, std::string> m_value;
    engine::OrderedMap<std::string, jsonValue> m_dicJson;
    std::vector<jsonValue> m_listjson;
};

}  // namespace game
