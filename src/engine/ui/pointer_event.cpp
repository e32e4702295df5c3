/*
 * Passes an event on to the handler method of its kind, so that a sender needs only one call for
 * all kinds.
 */
#include "engine/ui/pointer_event.h"

namespace engine {

void PointerHandler::onPointer(PointerKind kind, PointerEvent& event) {
    // There is no default, which lets the compiler warn of a kind without a case. handles is not
    // asked here.
    switch (kind) {
        case PointerKind::Enter: return onPointerEnter(event);
        case PointerKind::Exit: return onPointerExit(event);
        case PointerKind::Down: return onPointerDown(event);
        case PointerKind::Up: return onPointerUp(event);
        case PointerKind::Click: return onPointerClick(event);
        case PointerKind::Move: return onPointerMove(event);
        case PointerKind::PrepareDrag: return onPrepareDrag(event);
        case PointerKind::BeginDrag: return onBeginDrag(event);
        case PointerKind::Drag: return onDrag(event);
        case PointerKind::EndDrag: return onEndDrag(event);
        case PointerKind::Scroll: return onScroll(event);
    }
}

}  // namespace engine
