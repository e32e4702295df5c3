// The name of a type as it is written in the source, without its namespaces. Works for incomplete types.
#pragma once

#include <string_view>

namespace engine {

namespace detail {
template <class T>
constexpr const char* typeSignature() {
    return __PRETTY_FUNCTION__;
}

// Cuts "Hero" out of "... [with T = game::Hero]".
constexpr std::string_view nameInSignature(std::string_view signature) {
    std::string_view name = signature.substr(signature.rfind("= ") + 2);
    name.remove_suffix(1);
    // Only a template's name ends in ">"; any other "<" is that of an unnamed namespace.
    const auto scope = name.substr(0, name.ends_with('>') ? name.find('<') : name.size()).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}
}  // namespace detail

template <class T>
constexpr std::string_view typeName() {
    return detail::nameInSignature(detail::typeSignature<T>());
}

}  // namespace engine
