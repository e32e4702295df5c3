// Calls by name on the phone's shell.
#pragma once

#include <string_view>

#include "services/android_tools.h"

namespace game::Tools {

inline void _CallSdkApi(std::string_view apiName, const engine::NativeArgs& args = {}) {
    androidTools::CallAndroid(apiName, args);
}

template <class T>
T _CallSdkApiReturn(std::string_view apiName, const engine::NativeArgs& args = {}) {
    return androidTools::CallAndroid<T>(apiName, args);
}

}  // namespace game::Tools
