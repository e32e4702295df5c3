// The shapes of a tween's progress. Content stores them by name or by number.
#pragma once

namespace engine {

enum class Ease {
    Default,  // OutQuad
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom = 37,  // the tween's own curve; linear without one
};

// From 0 at t = 0 to 1 at t = 1; the back and elastic eases overshoot on the way.
float eased(Ease ease, float t);

}  // namespace engine
