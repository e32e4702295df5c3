/*
 * Joins a skeleton to a UI graphic: parts are drawn with the paint handed in, and the clock starts
 * on enable and stops on disable.
 */
#include "engine/anim/skeleton_graphic.h"

namespace engine {

void SkeletonGraphic::fields(Fields& f) {
    Graphic::fields(f);
    skeletonFields(f);
}

void SkeletonGraphic::draw(DrawList& list, const Paint& paint) {
    drawParts(list, gameObject().worldMatrix(), kUnit, paint);
}

void SkeletonGraphic::onEnable() {
    Graphic::onEnable();
    startAnimating();
}

void SkeletonGraphic::onDisable() {
    stopAnimating();
    Graphic::onDisable();
}

}  // namespace engine
