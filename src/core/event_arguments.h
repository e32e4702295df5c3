// How the bus sees the argument types of a send or a listener. References and const don't count, every kind of text
// is a std::string, and a pointer to an object or a component is its handle.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/delegate.h"
#include "engine/base/enum_names.h"
#include "engine/base/handle.h"

namespace game {
using namespace engine;

template <class... Types>
struct Arguments {};

namespace bus {
template <class T>
struct Carried {
    using Type = T;
};
template <class T>
struct Carried<T*> : Carried<Handle<T>> {};
template <>
struct Carried<const char*> : Carried<std::string> {};
template <>
struct Carried<std::string_view> : Carried<std::string> {};

// Takes a method, a closure or an `Action` apart.
template <class F>
struct Parameters : Parameters<decltype(&F::operator())> {};
template <class Result, class Class, class... P>
struct Parameters<Result (Class::*)(P...)> {
    using AsAction = Action<P...>;
    using AsArguments = Arguments<typename Carried<std::decay_t<P>>::Type...>;
};
template <class Result, class Class, class... P>
struct Parameters<Result (Class::*)(P...) const> : Parameters<Result (Class::*)(P...)> {};
}  // namespace bus

template <class T>
using EventArgument = typename bus::Carried<std::decay_t<T>>::Type;

template <class Given, class... Types>
inline constexpr bool kAre = std::is_same_v<Given, Arguments<Types...>>;

// An enumeration of events specialises this to pin the arguments of each event.
template <class Type>
struct EventRules {
    template <class Given>
    static consteval bool allows(Type) {
        return true;
    }
    static std::string_view name(int event) { return enumName(static_cast<Type>(event)); }
};

// Never defined: the compiler names it when an event is used with the wrong arguments.
void theseAreNotTheArgumentsOfThisEvent();

// An event, checked against `Given` while compiling. The bus skips a mismatch silently, so this is the only warning.
template <class Type, class Given>
struct CheckedEvent {
    consteval CheckedEvent(Type event) : number(static_cast<int>(event)) {
        if (!EventRules<Type>::template allows<Given>(event)) theseAreNotTheArgumentsOfThisEvent();
    }

    int number;
};

}  // namespace game
