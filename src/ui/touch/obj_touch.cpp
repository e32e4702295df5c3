/*
 * Turns the pointer events of one object into a click, a long press and a drag in world space. The
 * handlers hang on the object's event trigger and share a few flags: a press starts a timed
 * routine that rules out the plain click when it runs out, and a drag in progress keeps a new
 * press from starting one. An init step must come first, since it empties the trigger that the
 * entry steps then fill.
 */
#include "ui/touch/obj_touch.h"

#include <algorithm>

#include "core/static_data.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_rect.h"
#include "util/time_tools.h"

namespace game {
namespace {

constexpr float kStillPixels = 0.3f;
constexpr float kCanvasDistance = 100;

std::int64_t nowMilliseconds() {
    return Tools::GetTimeStamp({}, false);
}

}  // namespace

void objTouch::fields(Fields& f) {
    f("longTime", longTime);
}

Handle<Camera> objTouch::useCamera() const {
    return m_useCamera ? m_useCamera : StaticData::Instance().CameraUI;
}

void objTouch::listen(PointerKind kind, void (objTouch::*handler)(PointerEvent&)) {
    trigger = gameObject().getOrAdd<EventTrigger>();
    trigger->add(kind, {this, handler});
}

void objTouch::initTouchNoDrag(Handle<Camera> camera) {
    trigger = gameObject().getOrAdd<EventTrigger>();
    trigger->triggers.clear();
    m_useCamera = std::move(camera);
    beginDrag.clear();
    onDrag.clear();
    endDrag.clear();
    isNotPressClick = true;
}

void objTouch::initTouch(Handle<Camera> camera) {
    initTouchNoDrag(std::move(camera));
    listen(PointerKind::BeginDrag, &objTouch::BeginDrag);
    listen(PointerKind::Drag, &objTouch::OnDrag);
    listen(PointerKind::EndDrag, &objTouch::EndDrag);
}

// Add listeners to onOnlyClick after this call, since it drops the earlier ones. The long-press
// entry does the same with its two events.
void objTouch::EntryOnlyClick() {
    crossLongClick = true;
    onOnlyClick.clear();
    listen(PointerKind::Click, &objTouch::PressClick);
}

void objTouch::EntryLongClick() {
    isNotPressClick = false;
    onLongClick.clear();
    onLongEnd.clear();
    listen(PointerKind::Down, &objTouch::PressDown);
    listen(PointerKind::Up, &objTouch::PressUp);
}

void objTouch::normalClick() {
    onLongEnd.clear();
    listen(PointerKind::Down, &objTouch::pressNormalDown);
    listen(PointerKind::Up, &objTouch::pressNormalUp);
}

void objTouch::touchAddTrigger(const EventTrigger::Entry& entry) {
    // An entry equal to one already present is left out, so that it does not fire twice. The
    // trigger exists only after an init or entry step.
    if (std::ranges::count(trigger->triggers, entry) == 0) trigger->triggers.push_back(entry);
}

void objTouch::PressDown(PointerEvent&) {
    crossLongClick = false;
    if (isDarg) return;
    isNotPressClick = true;
    clickTime = nowMilliseconds();
    longIe = startRoutine(waitForLongPress());
}

Task<> objTouch::waitForLongPress() {
    const Vec2 pressedAt = input().pointerPosition();
    // The default of 150 becomes a wait of 0.15 seconds, and zero skips the wait.
    if (longTime != 0) co_await waitSeconds(longTime / 1000);
    // The click is ruled out even if the pointer has moved; only the long-press event needs it to
    // have stayed still.
    isNotPressClick = false;
    if (glm::distance(pressedAt, input().pointerPosition()) < kStillPixels) onLongClick();
}

void objTouch::PressUp(PointerEvent&) {
    longIe.stop();
    if (static_cast<float>(nowMilliseconds() - clickTime) >= longTime) onLongEnd();
}

void objTouch::PressClick(PointerEvent&) {
    // With the click entry alone the flag stays true from the init step, so each click counts.
    // With the long press as well, it holds only until the wait ends.
    if (!isNotPressClick) return;
    onOnlyClick();
    crossLongClick = true;
}

void objTouch::BeginDrag(PointerEvent& event) {
    isDarg = true;
    reportDrag(beginDrag, PointerKind::BeginDrag, event);
}

void objTouch::OnDrag(PointerEvent& event) {
    reportDrag(onDrag, PointerKind::Drag, event);
}

void objTouch::EndDrag(PointerEvent& event) {
    isDarg = false;
    reportDrag(endDrag, PointerKind::EndDrag, event);
}

void objTouch::objEndDrag(Vec3 point) {
    // Only the listeners hear of this end: without a pointer event there is nothing to pass on to
    // a scroll view.
    isDarg = false;
    endDrag(point);
}

void objTouch::reportDrag(const Event<Vec3>& listeners, PointerKind kind, PointerEvent& event) {
    listeners(useCamera()->screenToWorldPoint(toVec3(event.position, kCanvasDistance)));
    // A listener may have destroyed this component, so its members must not be used past this
    // point.
    if (!alive()) return;
    for (const Handle<GameObject>& object : event.hovered) {
        if (!object || object == &gameObject()) continue;
        // The first scroll view found among the other hovered objects takes the event, and the
        // search ends there.
        if (const auto scrollView = object->get<ScrollRect>()) return scrollView->onPointer(kind, event);
    }
}

}  // namespace game
