/*
 * Draws a text block in the plane of its game object, turning design pixels into world units.
 */
#include "engine/text/world_label.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace engine {

namespace {
constexpr float kUnitsPerPixel = 0.01f;
}

void WorldLabel::fields(Fields& f) {
    Renderer::fields(f);
    f("text", text_);
    f("color", color);
    f("box", box);
    f("size", style.size);
    f("minSize", style.minSize);
    f("wrap", style.wrap);
    f("align", style.align);
    f("valign", style.valign);
    f("outline", style.outline);
    f("shadow", style.shadow);
    f("outlineColor", style.outlineColor);
}

Vec2 WorldLabel::textSize() {
    block_.setText(text_);
    block_.setStyle(style);
    // Text 450 wide in a box of 300 comes to 3 units when it wraps and 4.5 when it doesn't.
    const float width = style.wrap ? std::min(block_.preferredWidth(), box.x) : block_.preferredWidth();
    return Vec2(width, block_.preferredHeight(box.x)) * kUnitsPerPixel;
}

void WorldLabel::draw(DrawList& list) {
    Mat4 transform = gameObject().worldMatrix();
    // Only the x and y axes shrink. The last column, the position, is left alone, so the label
    // stays on its object.
    transform[0] *= kUnitsPerPixel;
    transform[1] *= kUnitsPerPixel;
    list.setTransform(transform);
    block_.setText(text_);
    block_.setStyle(style);
    block_.draw(list, Rect::between(-box / 2.0f, box / 2.0f), color);
}

}  // namespace engine
