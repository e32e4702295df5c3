// A skeleton in the world: one renderer that draws all the parts of its rig.
#pragma once

#include "engine/anim/skeleton.h"
#include "engine/render/renderer.h"

namespace engine {

class SkeletonAnimation : public Renderer, public Skeleton {
public:
    void fields(Fields& f) override;
    bool receive(std::string_view message, const std::string& argument) override {
        return receiveCall(message, argument);
    }
    void draw(DrawList& list) override;

    Color color;

protected:
    void awake() override { initialize(false); }
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
