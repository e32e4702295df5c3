// The names of an `enum class`'s values, as written in the source, for templates, tables, saves and messages.
// Values from -1 to 40 are found. For other ranges, specialise `kEnumLimit` right after the enum.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/type_name.h"

namespace engine {

// The highest value of E that has a name.
template <class E>
inline constexpr int kEnumLimit = 40;

namespace detail {
template <auto Value>
constexpr const char* valueSignature() {
    return __PRETTY_FUNCTION__;
}

// A value without a name prints as a cast: "... [with auto Value = (game::Mode)7]".
constexpr std::string_view enumeratorInSignature(std::string_view signature) {
    if (signature[signature.rfind("= ") + 2] == '(') return {};
    signature.remove_suffix(1);
    return signature.substr(signature.rfind("::") + 2);
}

template <class E, int... Index>
constexpr std::array<const char*, sizeof...(Index)> enumSignatures(std::integer_sequence<int, Index...>) {
    return {valueSignature<static_cast<E>(Index - 1)>()...};
}

template <class E>
inline constexpr auto kEnumSignatures = enumSignatures<E>(std::make_integer_sequence<int, kEnumLimit<E> + 2>());
}  // namespace detail

// Empty for a value without a name.
template <class E>
requires std::is_enum_v<E>
constexpr std::string_view enumName(E value) {
    const int number = static_cast<int>(value);
    if (number < -1 || number > kEnumLimit<E>) return {};
    return detail::enumeratorInSignature(detail::kEnumSignatures<E>[number + 1]);
}

// The match is case-exact.
template <class E>
constexpr std::optional<E> enumByName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (int number = 0; number <= kEnumLimit<E>; ++number) {
        if (enumName(static_cast<E>(number)) == name) return static_cast<E>(number);
    }
    if (enumName(static_cast<E>(-1)) == name) return static_cast<E>(-1);
    return std::nullopt;
}

}  // namespace engine
