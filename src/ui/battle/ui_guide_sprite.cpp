/*
 * Draws the tutorial's hints over the board. The battle's slots arrive with the
 * GameGuideNewSlicing event; showGuideStep clears the old marks, picks the text for the current
 * step, marks the new slots and starts the finger. One slot gets a tapping finger, two get a drag
 * that repeats.
 */
#include "ui/battle/ui_guide_sprite.h"

#include "battle/game_controller.h"
#include "battle/guide_steps.h"
#include "core/config_other.h"
#include "core/event_bus.h"
#include "core/tweens/move_tweens.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/scene/fields.h"
#include "ui/battle/field_to_canvas.h"
#include "ui/widgets/pooled_children.h"

namespace game {

void UiGuideSprite::fields(Fields& f) {
    f("parent", parent);
    f("fingerObj", fingerObj);
    f("mergeHeroText", mergeHeroText);
    f("mergeBoxText", mergeBoxText);
    f("mergeBoxTextDoubleClick", mergeBoxTextDoubleClick);
}

// Listens only while enabled, so UIGame must activate this object before it asks the battle for
// slots, as its board steps do.
void UiGuideSprite::onEnable() {
    GEM().AddEvent(GameEventEnum::GameGuideNewSlicing, this, &UiGuideSprite::showGuideStep);
}

void UiGuideSprite::onDisable() {
    GEM().RemoveEvent(GameEventEnum::GameGuideNewSlicing, this, &UiGuideSprite::showGuideStep);
}

void UiGuideSprite::showGuideStep(const std::vector<slicingView>& views) {
    freePooledChildren(parent);
    const int step = battle().currentGuideStep;
    mergeHeroText->setActive(step == GuideStep::kFirstMerge || step == GuideStep::kSecondMerge);
    mergeBoxText->setActive(step == GuideStep::kMergeBoxes);
    mergeBoxTextDoubleClick->setActive(step == GuideStep::kOpenBox);
    // With any other number of slots the marks are gone and the texts are set, but the finger is
    // left alone.
    if (views.size() != 1 && views.size() != 2) return;

    fromPos = markSlot(views.front());
    fingerObj->setActive(true);
    if (views.size() == 1) return playFingerClickAni();
    toPos = markSlot(views.back());
    playFingerAni();
}

// The position is returned directly, so the finger doesn't have to wait for the mark's own set-up.
// A gameScale of 1.2 gives a mark of scale 0.6.
Vec3 UiGuideSprite::markSlot(const slicingView& view) {
    const Vec3 position = fieldToCanvas(battle().getPosByRowAndCol(view.pos.x, view.pos.y), *parent);
    addPooledChild(AssetRef(view.prefabName), parent, [position](GameObject& mark) {
        mark.setPosition(position);
        mark.setLocalScale(0.5f * ConfigOther::i().gameScale);
    });
    return position;
}

// Calls itself again at the end of each half-second move, starting over from the first slot.
void UiGuideSprite::playFingerAni() {
    fingerObj->setPosition(fromPos);
    Ani2Pos::Create(fingerObj, toPos,
                    {.dur = 0.5f, .callBack = {this, &UiGuideSprite::playFingerAni}, .isIgnoreTime = true});
}

void UiGuideSprite::playFingerClickAni() {
    fingerObj->setPosition(fromPos);
    fingerObj->child(0)->get<SkeletonGraphic>()->play("Click", true);
}

// The drag has no end of its own, so UIGame::showGuideStep calls this before it stages the next
// step.
void UiGuideSprite::clearFingerAni() {
    AniBase::Shop<Ani2Pos>(fingerObj);
}

}  // namespace game
