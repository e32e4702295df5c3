// A picture in the world, standing on its pivot.
#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    void fields(Fields& f) override;
    void draw(DrawList& list) override;

    // In local units: the picture's own, until one is set. A picture with a border is nine-sliced to a set size, any
    // other is stretched.
    Vec2 size() const;
    void setSize(Vec2 size) { size_ = size; }

    SpritePtr sprite;
    Color color{1, 1, 1, 1};
    float grey = 0;
    bool additive = false;
    bool flipX = false;
    bool flipY = false;
    // Shows only this much of the width, from the left: a bar that fills.
    float progress = 1;

private:
    std::optional<Vec2> size_;
};

}  // namespace engine
