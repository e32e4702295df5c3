/*
 * Controls which objects a press reaches while something covers the screen. clickOver forwards
 * pointer events to the first hit object whose name is allowed, and keeps the hits of a taken
 * press for its release and click. Its allowed names and its taken flag are global, so all
 * overlays share them. maskClickRect leaves a hole in a mask, and clickOverObj plays a whole
 * gesture on its own object.
 */
#include "ui/touch/click_over.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "ui/touch/obj_touch.h"

namespace game {
namespace {

struct PassThrough {
    std::vector<std::string> allowedNames;
    bool taken = false;
};

bool takesPlainClicks(const Handle<GameObject>& object) {
    const Handle<objTouch> touch = object ? object->get<objTouch>() : nullptr;
    // An object without objTouch qualifies; one with it does so only if crossLongClick is set.
    return !touch || touch->crossLongClick;
}

}  // namespace

clickOver::clickOver()
    : PointerHandler({PointerKind::Down, PointerKind::Up, PointerKind::Click, PointerKind::BeginDrag, PointerKind::Drag,
                      PointerKind::EndDrag}) {}

std::vector<std::string>& clickOver::canClickName() {
    return global<PassThrough>().allowedNames;
}

bool& clickOver::canClick() {
    return global<PassThrough>().taken;
}

void clickOver::onPointerDown(PointerEvent& event) {
    isPointerDown = true;
    isClick = false;
    // Left over when the last press ended without a click.
    results.reset();
    downPos = event.position;
    PassEvent(PointerKind::Down, event);
}

void clickOver::onPointerUp(PointerEvent& event) {
    // Still set means that no target took the press, so its release goes nowhere.
    if (isPointerDown) return;
    // The finger may have moved since the press; without this, PassEvent's distance test would
    // drop the release and the click after it.
    downPos = event.position;
    PassEvent(PointerKind::Up, event);
}

void clickOver::onPointerClick(PointerEvent& event) {
    if (!isPointerDown) PassEvent(PointerKind::Click, event);
    results.reset();
}

void clickOver::onBeginDrag(PointerEvent& event) {
    // Set before passing, since PassEvent refuses a moved pointer unless a drag is on.
    isDrag = true;
    PassEvent(PointerKind::BeginDrag, event);
}

void clickOver::onEndDrag(PointerEvent& event) {
    if (!isDrag) return;
    downPos = event.position;
    PassEvent(PointerKind::EndDrag, event);
}

Handle<GameObject> clickOver::firstAllowed() const {
    for (const RaycastHit& hit : *results) {
        if (!hit.object || hit.object == &gameObject()) continue;
        const auto inName = [&](const std::string& fragment) { return contains(hit.object->name(), fragment); };
        if (std::ranges::any_of(canClickName(), inName)) return hit.object;
    }
    return nullptr;
}

void clickOver::PassEvent(PointerKind kind, PointerEvent& event) {
    // Sending can lead back into this overlay; the flag stops the event from being passed on
    // again.
    if (hasPassedEvent) return;
    // Cleared before the first test, so that a dropped event reads as not taken.
    canClick() = false;
    if (!nearlyEqual(event.position, downPos) && !isDrag) return;
    if (!results) results = raycastAll(event.position);

    hasPassedEvent = true;
    dragObj = firstAllowed();
    if (dragObj && sendPointerEvent(dragObj, kind, event) && takesPlainClicks(dragObj)) {
        // The first event taken in a press turns the pending press into a click. On the release
        // the exchange yields false, and |= keeps isClick true.
        isClick |= std::exchange(isPointerDown, false);
        canClick() = true;
    }
    // If nobody took the press, the next event looks for targets afresh.
    if (!isClick) results.reset();
    hasPassedEvent = false;
}

void maskClickRect::fields(Fields& f) {
    f("clickRect", clickRect);
}

bool maskClickRect::isRaycastLocationValid(Vec2 sp, const Camera* camera) {
    // Without a rectangle the mask catches everything.
    return !clickRect || !clickRect->containsScreenPoint(sp, camera);
}

void clickOverObj::update() {
    if (!input().pointerWentDown()) return;
    PointerEvent event{.position = input().pointerPosition()};
    const auto isOwn = [this](const RaycastHit& hit) { return hit.object == &gameObject(); };
    if (std::ranges::none_of(raycastAll(event.position), isOwn)) return;

    const Handle<GameObject> self = gameObject();
    for (const PointerKind kind : {PointerKind::Down, PointerKind::Up, PointerKind::Click, PointerKind::BeginDrag,
                                   PointerKind::Drag, PointerKind::EndDrag}) {
        // Checked before each send, because a handler may destroy the object midway.
        if (self) sendPointerEvent(self, kind, event);
    }
    // Emptied before it runs, so that an action which sets the next clickAct doesn't lose it.
    std::exchange(clickAct, nullptr)();
}

}  // namespace game
