/*
 * Joins a skeleton to a world renderer: shared template fields plus a tint, parts drawn at one
 * world unit per rig unit, and an animation clock that starts on enable and stops on disable.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace engine {

void SkeletonAnimation::fields(Fields& f) {
    Renderer::fields(f);
    skeletonFields(f);
    f("color", color);
}

void SkeletonAnimation::draw(DrawList& list) {
    drawParts(list, gameObject().worldMatrix(), 1, {color});
}

void SkeletonAnimation::onEnable() {
    Renderer::onEnable();
    startAnimating();
}

void SkeletonAnimation::onDisable() {
    stopAnimating();
    Renderer::onDisable();
}

}  // namespace engine
