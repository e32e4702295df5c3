// What a screen is opened with: nothing, or one value of any type, which the screen tests for exactly.
//
//   UIManager::Instance().ShowUI(address, 3);
//   if (const int* page = obj.as<int>()) ...
//
// A text is held as std::string, a callback as Action<>, and a pointer to a component or an object as its Handle.
#pragma once

#include <any>
#include <string>
#include <type_traits>

#include "engine/base/delegate.h"

namespace game {

class ShowArg {
public:
    ShowArg() = default;
    ShowArg(std::nullptr_t) {}

    template <class T>
    requires(!std::same_as<T, ShowArg>) ShowArg(T value) {
        if constexpr (std::is_convertible_v<T, const char*>) {
            value_ = std::string(value);
        } else if constexpr (std::is_invocable_v<T>) {
            value_ = engine::Action<>(std::move(value));
        } else if constexpr (std::is_convertible_v<T, const engine::Trackable*>) {
            value_ = engine::Handle(value);
        } else {
            value_ = std::move(value);
        }
    }

    bool empty() const { return !value_.has_value(); }

    // Null unless it holds exactly a T.
    template <class T>
    const T* as() const {
        return std::any_cast<T>(&value_);
    }

private:
    std::any value_;
};

}  // namespace game
