// A rectangle that hangs in its parent's rectangle by anchors. It drives its object's local position, and follows
// when someone else sets that. Units are design pixels, y up.
//
// In templates:
//   anchor   center (the default), top, bottom, left, right, top-left, top-right, bottom-left, bottom-right;
//            fill, fill-x, fill-y, fill-top, fill-bottom, fill-left, fill-right; or "minX minY maxX maxY".
//            A named anchor also puts the pivot on the same side.
//   pivot    0..1 from the bottom left
//   pos      from the anchor to the pivot
//   size     counts along the axes that don't stretch
//   margins  "all", "x y" or "left top right bottom"; count along the axes that stretch
#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

class Camera;

// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect inside(const Rect& rect) const {
        return Rect::between(rect.min() + Vec2(left, bottom), rect.max() - Vec2(right, top));
    }
};

void fromText(std::string_view text, Insets& value);

class RectTransform : public Component {
public:
    // Null if the object has none.
    static RectTransform* of(const GameObject& object);

    void fields(Fields& f) override;

    // Changing the anchors or the pivot keeps the anchored position and the size delta, so the rectangle moves.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    void setAnchorMin(Vec2 anchor) { setAnchors(anchor, anchorMax_); }
    void setAnchorMax(Vec2 anchor) { setAnchors(anchorMin_, anchor); }
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    // How much larger the rectangle is than the span of its anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 delta);
    // The lower left and upper right corners, each measured from its anchor.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (1.0f - pivot_); }
    void setOffsetMin(Vec2 offset) { setOffsets(offset, offsetMax()); }
    void setOffsetMax(Vec2 offset) { setOffsets(offsetMin(), offset); }
    void setOffsets(Vec2 min, Vec2 max);
    void fillParent();

    // The real size, whatever the anchors.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { setSizeDelta(size - anchorSpan()); }
    // Axis 0 is the width, 1 the height.
    void setSize(int axis, float size);
    // In the object's own space, whose origin is the pivot.
    Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    // Its bounds in screen pixels, as its canvas shows it.
    Rect screenRect() const;

    // A screen point, seen through `camera`, on the rectangle's plane. Without a camera the world is in screen pixels.
    Vec3 screenToWorld(Vec2 point, const Camera* camera) const;
    Vec2 screenToLocal(Vec2 point, const Camera* camera) const;
    bool containsScreenPoint(Vec2 point, const Camera* camera) const;

    // Null if the parent has none.
    RectTransform* parentRect() const;

    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;
    void onAttached() override;

private:
    Vec2 anchorSpan() const;
    Vec2 anchorPointInParent() const;
    void place(Vec2 anchoredPosition, bool pivotMoved = false);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 size_{100, 100};
    // As of the last placing. While the object stays at their sum, the position is given back without rounding.
    Vec2 anchorPoint_{0, 0};
    Vec2 anchoredPosition_{0, 0};
};

// A component that works on its object's rectangle.
class UiComponent : public Component {
public:
    // Gives the object a rectangle if it has none.
    RectTransform& rectTransform() const;

private:
    mutable Handle<RectTransform> rect_;
};

}  // namespace engine
