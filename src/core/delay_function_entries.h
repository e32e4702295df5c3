// The entries of the scheduler's tables. Only the scheduler includes this.
#pragma once

#include "core/delay_function.h"

namespace game {

inline double clockNow(bool unscaled) {
    return unscaled ? Time::unscaledNow() : Time::now();
}

inline float frameTime(bool unscaled) {
    return unscaled ? Time::unscaledDelta() : Time::delta();
}

struct DelayFunction::LoopFunction {
    static constexpr int kEndless = -1;

    // The period of a repeat, the seconds left of a one-shot, or the frames left of a per-frame call.
    float m_cycle = 0;
    float m_index = 0;  // seconds until a repeat's next call
    VoidDelegate fun;
    Owner m_obj;
    int m_timer = kEndless;  // calls left
    bool isIgnoreTime = false;
    // These two run after the last call.
    VoidDelegate m_callback;
    ObjectDelegate m_objectCallbacl;
    std::any m_parameter;
    int LoopIndex = 0;
    IntDelegate Intfun;  // in place of `fun`, for repeats with an index
};

struct DelayFunction::InfiniteDelayFunction {
    VoidDelegate fun;
    double InvokeTime = 99999;
    Owner m_obj;
    bool isIgnoreTime = false;
};

struct DelayFunction::ProgressFunction {
    FloatDelegate fun;
    VoidDelegate endfun;
    Owner m_obj;
    float value0 = 0;
    float value1 = 1;
    float duration = 0;
    double time = 0;  // when the current cycle began
    double endtime = 0;
    bool isloop = false;
    bool isIgnoreTime = false;
    Easing curve;
    float Progress = 0;  // what a delta tween has handed out in this cycle

    bool isCurve() const { return curve.has_value(); }
    float delta() const { return value1 - value0; }
    float eased(float progress) const { return isCurve() ? curve->evaluate(clamp01(progress)) : progress; }
    float valueAt(float progress) const { return value0 + eased(progress) * delta(); }
};

}  // namespace game
