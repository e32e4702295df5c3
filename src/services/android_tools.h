// Calls by name on the shell's activity, the screen that hosts the game.
#pragma once

#include <string_view>

#include "engine/platform/bridge.h"

namespace game::androidTools {

// The class whose static field "currentActivity" is that activity.
inline constexpr std::string_view kPlayerClass = "com.pellmor.kalomir.Player";

void Init();
engine::NativeValue CallAndroid(std::string_view methordName, const engine::NativeArgs& args = {});

// T is bool, int, std::string or a shared pointer to a NativeObject.
template <class T>
T CallAndroid(std::string_view methordName, const engine::NativeArgs& args = {}) {
    return engine::nativeCast<T>(CallAndroid(methordName, args));
}

}  // namespace game::androidTools
