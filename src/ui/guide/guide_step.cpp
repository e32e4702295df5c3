// One step of the overlay guide: where its parts stand, and the tap or drag that finishes it.
#include "config/guide_tables.h"
#include "core/animal_tools.h"
#include "core/language_manager.h"
#include "core/static_data.h"
#include "engine/base/parse.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "services/think_send.h"
#include "ui/guide/ui_guide.h"
#include "ui/touch/click_over.h"
#include "ui/touch/obj_touch.h"
#include "util/engine_extend.h"
#include "util/scene_tools.h"
#include "util/text_tools.h"

namespace game {
namespace {

constexpr float kFingerSlideSeconds = 1;
constexpr float kNeverALongPress = 1e9f;

// A cell holds x and y, and for a rectangle then its width and height.
Vec2 pointIn(const std::vector<float>& cell, const GuideConfig& step) {
    // `at` throws on a cell that is too short. The bubble and finger cells are optional and tested
    // for emptiness by the callers, while the hole and click cells have to be filled in each step.
    const Vec2 point(cell.at(0), cell.at(1));
    // With Open3D at 0 the cell is already in interface units. Otherwise it is a world point at
    // depth Z3D, seen through the 3D camera.
    if (step.Open3D == 0) return point;
    const StaticData& hub = StaticData::Instance();
    return Tools::WorldToUgui(toVec3(point, step.Z3D), *hub.Camera3D, hub.screenSize);
}

Vec2 sizeIn(const std::vector<float>& cell) {
    return {cell.at(2), cell.at(3)};
}

void placePart(RectTransform& part, const std::vector<float>& cell, const GuideConfig& step) {
    if (step.Open3D == 0) {
        // Counted from the anchors, unlike the local position below.
        part.setAnchoredPosition(pointIn(cell, step));
    } else {
        part.gameObject().setLocalPosition(pointIn(cell, step));
    }
}

}  // namespace

void UIGuide::present(const Step& step) {
    Time::setScale(needTimeScale);
    ThinkSend::Guide_Tap(step->GuideId, step->Log);
    skipBtn->gameObject().setActive(step->SkipOff != 1);
    dialogBg->setActive(false);

    // The order matters from here on. Anchors come before places, because anchored positions are
    // counted from them, and DigHole comes after both, because it measures the finished rectangle.
    // The character comes last, and the text waits until it has arrived.
    anchorParts(*step);
    placeBubbleAndFinger(*step);
    placeHoleAndClickArea(*step);
    listenForTouch(*step);
    DigHole(step->ShapeType);
    if (step->AnimalPath.empty()) return showDialogText(step);
    bringSpeaker(step);
}

// -- Layout

void UIGuide::anchorParts(const GuideConfig& step) {
    // Without a preset the parts keep the anchors they have, which may be those of an earlier
    // step.
    if (step.AnchorPreset.empty()) return;
    EngineExtend::AnchorPresets preset{};
    fromText(step.AnchorPreset, preset);
    for (const auto& part : {clickRect, digHoleRect, dialogRandom, dialogRandomFinger}) {
        EngineExtend::SetAnchor(part, preset);
    }
}

void UIGuide::placeBubbleAndFinger(const GuideConfig& step) {
    dialogRandom->gameObject().setActive(!step.GuideWordsPos.empty());
    if (!step.GuideWordsPos.empty()) {
        placePart(*dialogRandom, step.GuideWordsPos, step);
        dialogRandom->setSizeDelta(sizeIn(step.GuideWordsPos));
    }

    // Stopped also when this step has no finger, or the last step's slide would bring it back.
    killTweens(dialogRandomFinger.get());
    if (dialogRandomFingerAnimal) dialogRandomFingerAnimal->showPlay(step.IsDrag != 0 ? "ClickHold" : "Click", true);
    dialogRandomFinger->gameObject().setActive(!step.GuideFinger.empty());
    if (!step.GuideFinger.empty()) placePart(*dialogRandomFinger, step.GuideFinger, step);
    // Comes after the finger has been placed, because the slide takes its present position as the
    // other end.
    if (!step.GuideFingerMove.empty()) loopFinger(pointIn(step.GuideFingerMove, step));
}

void UIGuide::loopFinger(Vec2 target) {
    dialogRandomFinger->gameObject().setActive(true);
    const Vec2 origin = dialogRandomFinger->anchoredPosition();
    // Each slide, when it ends, starts one back to where it came from: from (0, 0) to (100, 0),
    // then from (100, 0) to (0, 0), and so on. It never ends by itself, so placeBubbleAndFinger
    // kills it by the target that is named here.
    tweenAnchoredPosition(dialogRandomFinger, target, kFingerSlideSeconds)
        .target(dialogRandomFinger.get())
        .unscaled()
        .onComplete({this, [this, origin] { loopFinger(origin); }});
}

void UIGuide::placeHoleAndClickArea(const GuideConfig& step) {
    const float inset = step.NeedOffY ? Tools::topOff() : 0;
    // With an inset of 60, parts whose preset contains "top" go down by 60 and the others by 30.
    // Hole and click area get the same shift, so they stay in line.
    const Vec2 lowered(0, Tools::Contains(step.AnchorPreset, "top") ? inset : inset / 2);
    const auto place = [&](RectTransform& area, const std::vector<float>& cell) {
        placePart(area, cell, step);
        area.setAnchoredPosition(area.anchoredPosition() - lowered);
        area.setSizeDelta(sizeIn(cell));
    };
    place(*digHoleRect, step.MaskPos);
    place(*clickRect, step.ClickPos);
}

// -- Taps

void UIGuide::listenForTouch(const GuideConfig& step) {
    GameObject& area = clickRect->gameObject();
    const bool isDrag = step.IsDrag != 0;
    Handle<objTouch> touch = area.get<objTouch>();
    // removeTouch takes the component away after a tap or a finished drag, so it is usually made
    // anew. In the second half of a drag it is still there, and is kept.
    if (!touch) {
        touch = area.add<objTouch>();
        touch->initTouch(nullptr);
        if (!isDrag) {
            touch->EntryLongClick();
            touch->EntryOnlyClick();
            touch->longTime = kNeverALongPress;
        }
    }
    touch->setEnabled(true);
    clickOver::canClickName() = step.ClickName;
    // Off until makeClickable, which showDialogText calls, so the target does not react while the
    // speaker is still on the way.
    area.get<clickOver>()->setEnabled(false);

    // The second half of a drag is shown while the finger is still down, and keeps the first half's listeners.
    if (isEnd) {
        touch->beginDrag.clear();
        touch->onDrag.clear();
        touch->endDrag.clear();
    }
    if (!isDrag) {
        touch->onLongClick.clear();
        touch->onOnlyClick.set(this, &UIGuide::onStepClick);
        return;
    }
    // Stored by both halves, so when the finger lifts, the Jump of the second half counts.
    returnJump = step.Jump;
    if (!isEnd) return;
    touch->beginDrag.add(this, &UIGuide::beginDrag);
    touch->onDrag.add(this, &UIGuide::onDrag);
    touch->endDrag.add(this, &UIGuide::endDrag);
}

void UIGuide::showDialogText(const Step& step) {
    if (!step->AnimalPath.empty()) playCharacter(step->WitchSide, step->AnimalName);
    if (!step->Dialog.empty()) {
        makeClickable();
        // The text goes into the bubble if this step placed one, and into the large dialog box
        // otherwise.
        bindKey(dialogRandom->gameObject().activeSelf() ? dialogRandomText : dialogText, step->Dialog);
    } else if (step->IsDrag == 0 || step->IsDrag == 1) {
        makeClickable();
    }
}

void UIGuide::makeClickable() {
    Click = true;
    clickRect->gameObject().get<clickOver>()->setEnabled(true);
}

void UIGuide::onStepClick() {
    // Before the first dialog or opened step, a tap only makes the area clickable and finishes
    // nothing.
    if (!Click) return makeClickable();
    // A step that names its target waits until that target has taken the click.
    if (!currentStep()->ClickName.empty() && !clickOver::canClick()) return;
    // The step is counted first, because showGuide finds the next one by that count. The old touch
    // goes before showGuide, because the next step would otherwise take it over, whatever kind it
    // was made for.
    finishStep();
    removeTouch();
    showGuide();
}

void UIGuide::finishStep() {
    // The length of this list is also the index of the current step, so one entry moves the guide
    // on by one.
    guideEndList.push_back(currentStep()->Id);
    // What this step's target took must not count for the next.
    clickOver::canClick() = false;
}

void UIGuide::removeTouch() {
    if (const auto touch = clickRect->gameObject().get<objTouch>()) touch->destroyNow();
    if (const auto trigger = clickRect->gameObject().get<EventTrigger>()) trigger->destroyNow();
}

// -- Drags. A drag is two steps: picking up, and dropping.

Handle<objTouch> UIGuide::draggedTouch() const {
    return dragObj ? dragObj->get<objTouch>() : nullptr;
}

void UIGuide::beginDrag(Vec3 point) {
    logInfo("引导拖动");
    dragObj = clickRect->gameObject().get<clickOver>()->dragObj;
    // A drag that found no object is not begun: isEnd stays true and the same step goes on.
    if (!dragObj) return;
    if (const auto touch = draggedTouch()) touch->beginDrag(point);
    // Must be set before showGuide, or listenForTouch would clear the listeners of the drag that
    // is under way.
    isEnd = false;
    finishStep();
    showGuide();
}

void UIGuide::onDrag(Vec3 point) {
    if (const auto touch = draggedTouch()) touch->onDrag(point);
}

void UIGuide::endDrag(Vec3 point) {
    // Set before showGuide, so that the next step gets listeners of its own.
    isEnd = true;
    const Handle<GameObject> dropTarget = clickRect->gameObject().get<clickOver>()->dragObj;
    // Set before the object's own endDrag runs, so that it can be read there.
    if (!dropTarget) StaticData::Instance().needReturn = true;
    if (const auto touch = draggedTouch()) touch->endDrag(point);

    if (dragObj && dropTarget) {
        finishStep();
    } else {
        // A failed drop goes back to the step that Jump names. With a Jump of 3, two finished
        // steps are kept and the third is shown again; 0 and 1 both go back to the first. The
        // minimum keeps the list from growing with steps that were not played.
        guideEndList.resize(std::min<std::size_t>(guideEndList.size(), std::max(returnJump - 1, 0)));
    }
    removeTouch();
    showGuide();
}

}  // namespace game
