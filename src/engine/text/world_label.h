// Text that stands in the world, not on a canvas. It is set out in design pixels, 100 to the world unit, in a box
// centred on its object.
#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace engine {

class WorldLabel : public Renderer {
public:
    void fields(Fields& f) override;
    void draw(DrawList& list) override;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // The room that the text takes at its full size, in local units.
    Vec2 textSize();

    TextStyle style{.wrap = false, .outline = TextStyle::kOutline, .shadow = TextStyle::kShadow};
    Color color{1, 1, 1, 1};
    Vec2 box{0, 0};

private:
    std::string text_;
    TextBlock block_;
};

}  // namespace engine
