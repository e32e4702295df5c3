/*
 * Turns raw input into the events that objects hear. Each input first refreshes the position, the
 * hit and the hover chain, and then runs the step for its kind. event_ and clickTarget_ carry a
 * gesture across inputs: press fills them, a move that goes far enough begins a drag, and release
 * sends the closing events and clears them.
 */
#include "engine/ui/pointer_dispatcher.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

// How far a press may wander and still be a tap, as a share of the screen's height.
constexpr float kDragThreshold = 0.01f;

}  // namespace

void PointerDispatcher::dispatch(const InputEvent& input) {
    look(input.position);
    switch (input.kind) {
        case InputEvent::Kind::PointerDown: return press();
        case InputEvent::Kind::PointerMove: return move();
        case InputEvent::Kind::PointerUp: return release();
        // Whatever is not a press, move or release is handled as scrolling.
        default:
            event_.scrollDelta = input.wheel;
            sendPointerEvent(findPointerHandler(event_.hit.object, PointerKind::Scroll), PointerKind::Scroll, event_);
    }
}

// With input switched off the pointer is over nothing. A gesture that is under way still ends, so nothing stays held.
void PointerDispatcher::look(Vec2 position) {
    event_.delta = position - event_.position;
    event_.position = position;
    event_.scrollDelta = {0, 0};
    event_.hit = {};
    if (EventSystem::inputEnabled()) {
        const std::vector<RaycastHit> hits = raycastAll(position);
        if (!hits.empty()) event_.hit = hits.front();
    }
    updateHover();
}

void PointerDispatcher::updateHover() {
    std::vector<Handle<GameObject>> now;
    for (Handle<GameObject> object = event_.hit.object; object; object = object->parent()) now.push_back(object);
    // The new chain is stored before anything is sent, so handlers already see it in the event.
    const std::vector<Handle<GameObject>> before = std::exchange(event_.hovered, now);

    // Objects in both chains hear nothing. Going from one button to another in the same panel
    // sends Exit to the first and Enter to the second, while the panel stays entered.
    const auto tellThoseNotIn = [this](const auto& objects, const auto& others, PointerKind kind) {
        for (const Handle<GameObject>& object : objects) {
            if (std::ranges::find(others, object) == others.end()) sendPointerEvent(object, kind, event_);
        }
    };
    tellThoseNotIn(before, now, PointerKind::Exit);
    tellThoseNotIn(now, before, PointerKind::Enter);
}

void PointerDispatcher::press() {
    // The last release may have been lost with the window's focus.
    clickTarget_ = nullptr;
    // Ends a press or drag that is still open. As the click target is already gone, no click comes
    // of it.
    release();

    const Handle<GameObject> hit = event_.hit.object;
    event_.delta = {0, 0};
    event_.pressPosition = event_.position;
    event_.pressCamera = event_.hit.camera;
    clickTarget_ = findPointerHandler(hit, PointerKind::Click);
    event_.dragged = findPointerHandler(hit, PointerKind::Drag);
    const Handle<GameObject> downTarget = findPointerHandler(hit, PointerKind::Down);
    // An object that handles clicks but not Down still counts as pressed, so Move and Up are sent
    // to it.
    event_.pressed = downTarget ? downTarget : clickTarget_;

    sendPointerEvent(downTarget, PointerKind::Down, event_);
    sendPointerEvent(event_.dragged, PointerKind::PrepareDrag, event_);
}

void PointerDispatcher::move() {
    if (!EventSystem::inputEnabled()) return;
    sendPointerEvent(event_.pressed, PointerKind::Move, event_);
    if (!event_.dragged) return;
    if (!event_.dragging) {
        // The distance is measured straight from the press, not along the path. On a screen 1080
        // high a drag begins at 10.8 pixels.
        if (glm::distance(event_.position, event_.pressPosition) < kDragThreshold * screen().size().y) return;
        beginDrag();
    }
    sendPointerEvent(event_.dragged, PointerKind::Drag, event_);
}

void PointerDispatcher::beginDrag() {
    // Handlers of BeginDrag still find dragging false in the event.
    sendPointerEvent(event_.dragged, PointerKind::BeginDrag, event_);
    event_.dragging = true;
    // A list that starts to scroll takes the press away from the button in it.
    if (clickTarget_ != event_.dragged) clickTarget_ = nullptr;
    if (event_.pressed == event_.dragged) return;
    // The pressed object gets its Up now and is then forgotten, so release does not send it
    // another.
    sendPointerEvent(event_.pressed, PointerKind::Up, event_);
    event_.pressed = nullptr;
}

void PointerDispatcher::release() {
    sendPointerEvent(event_.pressed, PointerKind::Up, event_);
    // Press and release need only lead up to the same handler: sliding from a button's label to
    // its icon is still a click.
    if (clickTarget_ && findPointerHandler(event_.hit.object, PointerKind::Click) == clickTarget_) {
        sendPointerEvent(clickTarget_, PointerKind::Click, event_);
    }
    // EndDrag comes last, so Up and Click handlers can still see that a drag was under way.
    if (event_.dragging) sendPointerEvent(event_.dragged, PointerKind::EndDrag, event_);
    event_.dragging = false;
    event_.pressed = event_.dragged = clickTarget_ = nullptr;
}

}  // namespace engine
