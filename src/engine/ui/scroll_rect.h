// A window onto a larger content, moved by dragging and by the wheel. It glides on after a flick and springs back from
// beyond its ends, in real time. Clipping is a RectMask's business.
#pragma once

#include "engine/base/delegate.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public UiComponent, public PointerHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    ScrollRect();

    void fields(Fields& f) override;
    void onPrepareDrag(PointerEvent& event) override;
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    void onScroll(PointerEvent& event) override;

    // `viewport`, or its own rectangle if it has none.
    RectTransform& view() const;

    // (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float position) { scrollTo(0, position); }
    void setVerticalNormalizedPosition(float position) { scrollTo(1, position); }

    bool isDragging() const { return dragging_; }
    void stopMovement() { velocity = {0, 0}; }

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;  // The share of its speed that is left after a second.
    float elasticity = 0.1f;          // Seconds.
    float wheelStep = 120;
    Vec2 velocity{0, 0};

    // With the normalized position, in each frame in which the content or the view has moved or changed size.
    Event<Vec2> onValueChanged;

    void awake() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    Vec2 axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Rect contentBounds() const;
    Vec2 wayBack(Vec2 move) const;
    void scrollTo(int axis, float position);
    void glide(float seconds);
    void reportChange();

    bool dragging_ = false;
    Vec2 dragStart_{};
    Vec2 contentStart_{};
    Vec2 lastPosition_{};
    Rect lastBounds_;
    Rect lastView_;
};

}  // namespace engine
