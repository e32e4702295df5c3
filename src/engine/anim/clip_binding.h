// A clip tied to the objects that it drives. Values are absolute and local. Under a canvas x and y are the anchored
// position; alpha goes to the object's canvas group if it has one; colour to its graphic, sprite, label or skeleton.
#pragma once

#include <vector>

#include "engine/anim/clip.h"
#include "engine/base/handle.h"

namespace engine {

class GameObject;

class ClipBinding {
public:
    // A channel without a target is a logged error, and is left out.
    ClipBinding(ClipPtr clip, GameObject& root);

    const ClipPtr& clip() const { return clip_; }
    void apply(float time) const;
    void send(const ClipEvent& event) const;

    // Sets one property of one target, and does nothing once the target is gone. `which` tells the function the
    // axis or the colour channel. Kept in place, so that a crowd of bound clips costs no calls through the heap.
    struct Setter {
        void (*set)(void* target, int which, float value) = nullptr;
        void* target = nullptr;
        Life life;
        int which = 0;

        explicit operator bool() const { return set != nullptr; }
        void operator()(float value) const {
            if (life.alive()) set(target, which, value);
        }
    };

private:
    struct Link {
        const Curve* curve;
        Setter set;
    };

    ClipPtr clip_;
    Handle<GameObject> root_;
    std::vector<Link> links_;
};

}  // namespace engine
