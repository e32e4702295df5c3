/*
 * Routes each pointer event either to this scroll view or to the nearest enclosing one. The
 * direction is fixed when a drag begins and decides for the rest of that drag.
 */
#include "ui/touch/custom_scroll_rect.h"

#include "engine/ui/event_system.h"

namespace game {

void CustomScrollRect::awake() {
    ScrollRect::awake();
    findParent();
}

void CustomScrollRect::findParent() {
    const Handle<GameObject> parent = gameObject().parent();
    // The search starts at the parent, or the view could find itself.
    m_Parent = parent ? parent->getInParent<CustomScrollRect>() : nullptr;
    m_Direction = horizontal ? Direction::Horizontal : Direction::Vertical;
}

void CustomScrollRect::onPointer(PointerKind kind, PointerEvent& event) {
    // An ancestor may have been moved, as when a page is put into the pager.
    findParent();
    if (!m_Parent) return ScrollRect::onPointer(kind, event);

    const auto directionOf = [](Vec2 move) {
        // A tie counts as vertical: (5, 5) is vertical, (8, 3) horizontal.
        return std::abs(move.x) <= std::abs(move.y) ? Direction::Vertical : Direction::Horizontal;
    };
    if (kind == PointerKind::BeginDrag) m_BeginDragDirection = directionOf(event.delta);
    if (kind == PointerKind::Scroll && !event.dragging) m_BeginDragDirection = directionOf(event.scrollDelta);

    const bool isPress = kind == PointerKind::Down || kind == PointerKind::Up;
    // PrepareDrag stays here because it comes before the drag's direction is known.
    if (isPress || (kind != PointerKind::PrepareDrag && m_BeginDragDirection != m_Direction)) {
        sendPointerEvent(m_Parent->gameObject(), kind, event);
    } else {
        ScrollRect::onPointer(kind, event);
    }
}

}  // namespace game
