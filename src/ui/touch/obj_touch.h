// Gives any UI object a plain click, a long press, and a drag reported in world coordinates. Drags also go on to a
// scroll view underneath. Call one of the `init` functions, then the `Entry` functions for the gestures wanted.
#pragma once

#include <cstdint>

#include "core/prelude.h"
#include "engine/ui/event_trigger.h"

namespace engine {
class Camera;
}

namespace game {

class objTouch : public Component {
public:
    // Both start afresh: earlier entries and drag listeners are dropped.
    void initTouch(Handle<Camera> camera);
    void initTouchNoDrag(Handle<Camera> camera);
    void EntryOnlyClick();
    void EntryLongClick();
    // Takes presses and releases without acting on them.
    void normalClick();
    void touchAddTrigger(const EventTrigger::Entry& entry);
    // Ends a drag from outside, at that world point.
    void objEndDrag(Vec3 point);

    // The UI's camera unless another was given.
    Handle<Camera> useCamera() const;

    float longTime = 150;          // milliseconds
    bool isDarg = false;           // "is drag"
    bool crossLongClick = false;   // the object takes plain clicks, so the tutorial may pass a press on to it
    bool isNotPressClick = false;  // the press may still end as a plain click
    std::int64_t clickTime = 0;    // of the last press, in Unix milliseconds

    Event<> onLongClick;
    Event<> onLongEnd;
    Event<> onOnlyClick;
    Event<Vec3> beginDrag;
    Event<Vec3> onDrag;
    Event<Vec3> endDrag;

    void fields(Fields& f) override;

private:
    void listen(PointerKind kind, void (objTouch::*handler)(PointerEvent&));
    void PressDown(PointerEvent& event);
    void PressUp(PointerEvent& event);
    void PressClick(PointerEvent& event);
    void BeginDrag(PointerEvent& event);
    void OnDrag(PointerEvent& event);
    void EndDrag(PointerEvent& event);
    void pressNormalDown(PointerEvent&) {}
    void pressNormalUp(PointerEvent&) {}
    Task<> waitForLongPress();
    void reportDrag(const Event<Vec3>& listeners, PointerKind kind, PointerEvent& event);

    Handle<Camera> m_useCamera;
    Handle<EventTrigger> trigger;
    Routine longIe;
};

}  // namespace game
