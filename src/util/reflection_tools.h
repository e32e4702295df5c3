// Copying and listing any record that has a field table. It brings the JSON codec with it, so tools.h leaves it out.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/json.h"

namespace game::Tools {

namespace detail {
struct PlainMemberNames {
    std::vector<std::string> names;

    template <class T>
    void operator()(std::string_view name, const T&) {
        if (std::is_trivially_copyable_v<T> || std::is_same_v<T, std::string>) names.emplace_back(name);
    }
};
}  // namespace detail

// A deep copy: what the original shares through pointers, the copy has for itself.
template <class T>
T Clone(const T& RealObject) {
    T copy{};
    engine::fromJson(engine::toJson(RealObject), copy);
    return copy;
}

// The names of the fields that are plain values or texts; none for null.
template <class T>
std::vector<std::string> GetFields(T* t) {
    detail::PlainMemberNames list;
    if (t) t->fields(list);
    return list.names;
}

// The same for the computed values that a record lists in a second table, `properties`.
template <class T>
std::vector<std::string> GetProperties(T* t) {
    detail::PlainMemberNames list;
    if constexpr (requires { t->properties(list); }) {
        if (t) t->properties(list);
    }
    return list.names;
}

}  // namespace game::Tools
