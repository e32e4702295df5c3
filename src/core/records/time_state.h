// A simple gate on scaled game time: shut it for a while, then ask whether it is open again.
#pragma once

#include "core/prelude.h"

namespace game {

struct TimeState {
    float defTime = 0.1f;
    float endTime = 0;

    void SetTime(float duration) { endTime = static_cast<float>(Time::now()) + duration; }
    bool IsCan() const { return static_cast<float>(Time::now()) >= endTime; }
};

}  // namespace game
