// A skeleton in the UI. It stands on its object's pivot, whatever the size of the rectangle; scale the object to size
// it.
#pragma once

#include "engine/anim/skeleton.h"
#include "engine/ui/graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic, public Skeleton {
public:
    // Design pixels to a unit of the rig.
    static constexpr float kUnit = 100;

    void fields(Fields& f) override;
    bool receive(std::string_view message, const std::string& argument) override {
        return receiveCall(message, argument);
    }
    void draw(DrawList& list, const Paint& paint) override;

protected:
    void awake() override { initialize(false); }
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
