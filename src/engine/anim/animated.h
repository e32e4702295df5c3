// Whatever moves on in the frame's animation step, which comes after the game's updates and before its late updates.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/anim/clip.h"

namespace engine {

class Animated {
public:
    // The engine's call, once a frame.
    static void animateAll();

protected:
    struct FrameTime {
        float scaled;
        float unscaled;

        float of(const AnimationClip& clip) const { return clip.unscaled ? unscaled : scaled; }
    };

    ~Animated() = default;

    // A component calls these when it is enabled and disabled.
    void startAnimating();
    void stopAnimating();
    virtual void animate(FrameTime frame) = 0;

private:
    static constexpr std::size_t kUnlisted = SIZE_MAX;

    std::size_t listSlot_ = kUnlisted;
};

}  // namespace engine
