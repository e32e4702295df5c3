// Turning vectors in the plane.
#pragma once

#include "engine/base/math.h"

namespace game::Vector2Extend {

inline engine::Vec2 Rotate(engine::Vec2 v, float degreesCounterClockwise) {
    return engine::rotated(v, degreesCounterClockwise);
}

}  // namespace game::Vector2Extend
