// A clip tied to the objects that it drives. Values are absolute and local. Under a canvas x and y are the anchored
// position; alpha goes to the object's canvas group if it has one; colour to its graphic, sprite, label or skeleton.
#pragma once

#include <functional>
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

private:
    struct Link {
        const Curve* curve;
        // Does nothing once its target is gone.
        std::function<void(float)> set;
    };

    ClipPtr clip_;
    Handle<GameObject> root_;
    std::vector<Link> links_;
};

}  // namespace engine
