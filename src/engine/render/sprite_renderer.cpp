/*
 * Places a picture around its pivot in the object's local space and hands it to the draw list,
 * clipped to part of its width while progress is below 1.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace engine {

void SpriteRenderer::fields(Fields& f) {
    Renderer::fields(f);
    f("sprite", sprite);
    f("color", color);
    f("grey", grey);
    f("additive", additive);
    f("flipX", flipX);
    f("flipY", flipY);
    f("progress", progress);
    f("size", size_);
}

Vec2 SpriteRenderer::size() const {
    return size_.value_or(sprite ? sprite->worldSize() : Vec2(0));
}

void SpriteRenderer::draw(DrawList& list) {
    if (!sprite) return;
    const Vec2 extent = size() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    // With pivot x 0.25 and width 4 the corners lie at -1 and 3; a flip negates the extent and
    // gives 1 and -3, so the pivot stays put.
    const Rect rect = Rect::between(-sprite->pivot() * extent, (1.0f - sprite->pivot()) * extent);
    const bool partial = progress < 1;
    if (partial) list.pushClip({rect.x, rect.y, rect.width * clamp01(progress), rect.height});
    list.drawSliced(*sprite, rect, {color, grey, additive}, 1 / sprite->pixelsPerUnit());
    if (partial) list.popClip();
}

}  // namespace engine
