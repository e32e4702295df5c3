/*
 * Tells single, double and long presses apart from pointer events and elapsed time. The handlers
 * start and stop two timers, and a second press also records a double click in `cType`. `update`
 * advances the timers, settles long and single clicks, and moves the result to `currType`, where
 * it stays until the next release.
 */
#include "util/touch_component.h"

#include "engine/ui/event_trigger.h"
#include "util/scene_tools.h"

namespace game {
namespace {

constexpr float kLongPressSeconds = 0.15f;
// A single click is reported only after this wait, since a second press may still come.
constexpr float kDoubleClickSeconds = 0.15f;

}  // namespace

EventTrigger& TouchComponent::trigger() {
    if (!m_trigger) {
        m_trigger = Tools::GetOrAddComponent<EventTrigger>(this);
        // Done on first use only: it removes entries the trigger already had, while later calls
        // keep those added here.
        m_trigger->triggers.clear();
    }
    return *m_trigger;
}

void TouchComponent::addEventTrigger() {
    trigger().add(PointerKind::Down, {this, &TouchComponent::onPointerDown});
    trigger().add(PointerKind::Up, {this, &TouchComponent::onPointerUp});
}

void TouchComponent::ClearEvent() {
    trigger().triggers.clear();
}

void TouchComponent::onPointerDown(PointerEvent&) {
    if (clickNum == 0) {
        checkLongTime = true;
        clickDownTime = 0;
        return;
    }
    dropPendingClick();
    cType = clickType::doubleClick;
}

void TouchComponent::onPointerUp(PointerEvent&) {
    stopTimingPress();
    // The release that ends a double or long press must not count as a new click. `click` is
    // allowed because it is left over from the previous, finished click.
    if (currType == clickType::none || currType == clickType::click) ++clickNum;
    currType = clickType::none;
}

void TouchComponent::update() {
    if (checkLongTime) clickDownTime += Time::delta();
    if (clickNum > 0) clickUpTime += Time::delta();

    if (clickDownTime >= kLongPressSeconds) {
        stopTimingPress();
        // Without this, a click still pending could overwrite the long press in the same update.
        dropPendingClick();
        cType = clickType::longClick;
    }
    if (clickUpTime >= kDoubleClickSeconds) {
        dropPendingClick();
        cType = clickType::click;
    }
    if (cType == clickType::none) return;
    // Emptying `cType` makes each result count for one update only.
    currType = std::exchange(cType, clickType::none);
    logInfo("{}", currType == clickType::click ? "单点" : currType == clickType::doubleClick ? "双击" : "长按");
}

void TouchComponent::stopTimingPress() {
    checkLongTime = false;
    clickDownTime = 0;
}

void TouchComponent::dropPendingClick() {
    clickNum = 0;
    clickUpTime = 0;
}

}  // namespace game
