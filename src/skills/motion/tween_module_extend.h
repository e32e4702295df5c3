// A wait in the form of a tween.
#pragma once

#include "engine/anim/tween.h"

namespace game::TweenModuleExtend {

// Completes after `delay` seconds. Pausing or killing the tweens of `target` affects it too.
inline engine::Tween Delay(const engine::Trackable* target, float delay) {
    return engine::tweenInt(target, 0, 0, 0, [](int) {}).delay(delay);
}

}  // namespace game::TweenModuleExtend
