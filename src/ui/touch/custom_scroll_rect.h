// A scroll view that hands drags across its own direction to the one that encloses it, so that a page's list scrolls
// up and down while a sideways swipe still turns the page.
#pragma once

#include "core/prelude.h"
#include "engine/ui/scroll_rect.h"

namespace game {

class CustomScrollRect : public ScrollRect {
public:
    enum class Direction { Horizontal, Vertical };

    CustomScrollRect() { listenTo({PointerKind::Down, PointerKind::Up}); }

    void onPointer(PointerKind kind, PointerEvent& event) override;
    void awake() override;
    void onParentChanged() override { findParent(); }

private:
    void findParent();

    Handle<CustomScrollRect> m_Parent;
    Direction m_Direction = Direction::Horizontal;
    Direction m_BeginDragDirection = Direction::Horizontal;
};

}  // namespace game
