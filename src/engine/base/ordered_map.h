// The game's map: hashed look-up, and iteration in the order in which the keys were first added.
//
// References to values stay valid until their own entry is erased. Iterators go by position, so a
// loop whose body adds or erases entries is safe, though it may then miss one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/base/error.h"

namespace engine {

template <class K, class V>
class OrderedMap {
    // Text keys are looked up, and indexed, by a view: no copy either way.
    using KeyView = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

    template <class Entry>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Entry>;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        Iterator(const OrderedMap* map, std::size_t position) : map_(map), position_(position) {}

        Entry& operator*() const { return map_->checkedEntry(position_); }
        Entry* operator->() const { return &**this; }
        Iterator& operator++() {
            ++position_;
            return *this;
        }
        Iterator operator++(int) { return Iterator(map_, position_++); }
        bool operator==(const Iterator& other) const { return clamped() == other.clamped(); }

    private:
        std::size_t clamped() const { return map_ ? std::min(position_, map_->size()) : 0; }

        const OrderedMap* map_ = nullptr;
        std::size_t position_ = 0;
    };
    using iterator = Iterator<value_type>;
    using const_iterator = Iterator<const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) set(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) append(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    std::size_t size() const { return entries_.size(); }
    int count() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    bool contains(const KeyView& key) const { return index_.contains(key); }

    // The key's value, or null.
    V* find(const KeyView& key) { return lookUp(key); }
    const V* find(const KeyView& key) const { return lookUp(key); }
    // Throws, naming the key, when it is missing.
    V& at(const KeyView& key) { return require(key); }
    const V& at(const KeyView& key) const { return require(key); }
    V valueOr(const KeyView& key, V fallback = V()) const {
        const V* value = lookUp(key);
        return value ? *value : fallback;
    }
    // Adds a default value when the key is missing.
    V& operator[](const KeyView& key) {
        V* value = lookUp(key);
        return value ? *value : append(key, V());
    }
    value_type& entryAt(std::size_t position) { return checkedEntry(position); }
    const value_type& entryAt(std::size_t position) const { return checkedEntry(position); }

    // Adds or replaces. A replaced entry keeps its place.
    V& set(const KeyView& key, V value) {
        if (V* existing = lookUp(key)) return *existing = std::move(value);
        return append(key, std::move(value));
    }
    // Throws when the key is already there.
    V& add(const KeyView& key, V value) {
        if (contains(key)) fail("The map already has the key {}", describe(key));
        return append(key, std::move(value));
    }
    bool tryAdd(const KeyView& key, V value) {
        if (contains(key)) return false;
        append(key, std::move(value));
        return true;
    }
    bool erase(const KeyView& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        auto slot = entries_.begin();
        while (slot->get() != found->second) ++slot;
        // The value dies last, once the map is whole again: its destructor may use the map.
        const auto removed = std::move(*slot);
        index_.erase(found);
        entries_.erase(slot);
        return true;
    }
    void clear() {
        const auto removed = std::exchange(entries_, {});
        index_.clear();
    }

    // Copies, in order.
    std::vector<K> keys() const {
        std::vector<K> result;
        for (const auto& entry : entries_) result.push_back(entry->first);
        return result;
    }
    std::vector<V> values() const {
        std::vector<V> result;
        for (const auto& entry : entries_) result.push_back(entry->second);
        return result;
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Order counts.
    bool operator==(const OrderedMap& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    static std::string describe([[maybe_unused]] const KeyView& key) {
        if constexpr (std::is_enum_v<K>)
            return fmt::to_string(static_cast<long long>(key));
        else if constexpr (std::is_arithmetic_v<K> || std::is_same_v<K, std::string>)
            return fmt::format("\"{}\"", key);
        else
            return "given";
    }

    V* lookUp(const KeyView& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    V& require(const KeyView& key) const {
        V* value = lookUp(key);
        if (!value) fail("The map lacks the key {}", describe(key));
        return *value;
    }
    value_type& checkedEntry(std::size_t position) const {
        if (position >= size()) fail("Position {} is outside a map of {} entries", position, size());
        return *entries_[position];
    }
    V& append(const KeyView& key, V value) {
        value_type& entry = *entries_.emplace_back(new value_type(K(key), std::move(value)));
        index_.emplace(entry.first, &entry);
        return entry.second;
    }

    std::vector<std::unique_ptr<value_type>> entries_;
    std::unordered_map<KeyView, value_type*> index_;
};

}  // namespace engine
