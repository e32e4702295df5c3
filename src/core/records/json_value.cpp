/*
 * Builds the tree by recursion. A text that splits into several objects fills only `m_listjson`;
 * otherwise the flag set for each key during the split decides between a plain value and a child
 * node.
 */
#include "core/records/json_value.h"

#include "util/json_text.h"

namespace game {
using namespace Commonfun;

void jsonValue::Resolve(const std::string& str) {
    if (const std::vector<std::string> objects = StringApBrackets(str); objects.size() >= 2) {
        for (const std::string& object : objects) m_listjson.emplace_back().Resolve(object);
        return;
    }
    engine::OrderedMap<std::string, bool> isNextList;
    for (const auto& [key, value] : JsonStringToDictionaryAll(str, isNextList)) {
        if (!isNextList.at(key)) {
            m_value.set(key, value);
            continue;
        }
        const int left = FindMidLeft(value);
        const int length = FindMidRight(value) - left;
        // A shorter span is skipped, and its key then gets no node at all.
        if (length > 1) m_dicJson[key].Resolve(value.substr(left, length));
    }
}

}  // namespace game
