// Small conveniences for the game's maps.
#pragma once

#include "engine/base/log.h"
#include "engine/base/ordered_map.h"

namespace game::DictionaryExtend {

template <class K, class V>
using Map = engine::OrderedMap<K, V>;

template <class K, class V>
V& GetOrCreate(Map<K, V>& self, const std::type_identity_t<K>& key) {
    return self[key];
}

template <class K, class V, class Creator>
V& GetOrCreate(Map<K, V>& self, const std::type_identity_t<K>& key, Creator&& creator) {
    V* value = self.find(key);
    return value ? *value : self.add(key, creator());
}

// A missing key is a warning and gives the default value.
template <class K, class V>
V Get(const Map<K, V>& self, const std::type_identity_t<K>& key) {
    if (const V* value = self.find(key)) return *value;
    engine::logWarning("Can't get data by key:{0}", key);
    return V();
}

// The first key of that very object: the one pointed at, in a map of pointers, else the stored value itself.
// The default key when there is none.
template <class K, class V>
K FindKey(const Map<K, V>& self, const V& value) {
    for (const auto& [key, stored] : self) {
        if constexpr (requires {
                          value == nullptr;
                          *value;
                      }) {
            if (stored == value) return key;
        } else {
            if (&stored == &value) return key;
        }
    }
    return K();
}

template <class K, class V>
bool IsNull(const Map<K, V>* it) {
    return !it || it->empty();
}

template <class K, class V>
bool IsNotNull(const Map<K, V>* it) {
    return !IsNull(it);
}

// In both forms a later value replaces an earlier one.
template <class K, class V>
Map<K, V>& Merge(Map<K, V>& dictionary, const std::type_identity_t<std::vector<Map<K, V>>>& dictionaries) {
    for (const Map<K, V>& other : dictionaries) {
        for (const auto& [key, value] : other) dictionary.set(key, value);
    }
    return dictionary;
}

template <class K, class V>
Map<K, V> Merge(const std::vector<Map<K, V>>& dictionaries) {
    Map<K, V> merged;
    Merge(merged, dictionaries);
    return merged;
}

}  // namespace game::DictionaryExtend
