/*
 * Works out a rectangle's place and size from its parent's. The anchors take a share of the
 * parent's size, sizeDelta_ is added to it, and the anchored position is the pivot's distance from
 * the anchor point. The setters change these inputs and end in place, which moves the object and,
 * when its size or pivot has changed, places the children again and marks the layout.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/ui/anchor.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"

namespace engine {

void fromText(std::string_view text, Insets& value) {
    // Exactly one space marks the short form, in which "8 4" stands for 8, 4, 8, 4.
    const bool twoNumbers = std::ranges::count(trim(text), ' ') == 1;
    if (twoNumbers) {
        Vec2 sides;
        fromText(text, sides);
        value = {sides.x, sides.y, sides.x, sides.y};
        return;
    }
    Vec4 sides;
    fromText(text, sides);
    value = {sides[0], sides[1], sides[2], sides[3]};
}

RectTransform* RectTransform::of(const GameObject& object) {
    for (const auto& component : object.componentList()) {
        // Only the exact type matches; a class derived from RectTransform would not be found.
        if (typeid(*component) == typeid(RectTransform)) return static_cast<RectTransform*>(component.get());
    }
    return nullptr;
}

void RectTransform::fields(Fields& f) {
    Anchor anchor;
    Insets margins;
    Vec2 position{0, 0};
    f("anchor", anchor);
    f("margins", margins);
    f("pos", position);
    f("size", sizeDelta_);
    anchorMin_ = anchor.min;
    anchorMax_ = anchor.max;
    pivot_ = f.get<Vec2>("pivot").value_or(anchor.pivot);

    const Vec2 lowMargin{margins.left, margins.bottom};
    for (int axis = 0; axis < 2; ++axis) {
        // Where the anchors lie apart, margins replace the size. With left 10, right 30 and pivot
        // 0.5, sizeDelta_ is -40 and the position moves by 10 - 20 = -10. In a parent 200 wide
        // that gives a width of 160, from 10 to 170.
        if (anchorMin_[axis] == anchorMax_[axis]) continue;
        sizeDelta_[axis] = -margins.total()[axis];
        position[axis] += lowMargin[axis] + sizeDelta_[axis] * pivot_[axis];
    }
    place(position, true);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    place(anchoredPosition());
}

void RectTransform::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    // Children measure their anchor points from this pivot, so they must be placed again even
    // though the size is the same.
    place(anchoredPosition(), true);
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec2 local(gameObject().localPosition());
    // While the object is where place put it, the stored value is returned as it is, so rounding
    // errors can't build up. If something else has moved it, the difference counts.
    return local == anchorPoint_ + anchoredPosition_ ? anchoredPosition_ : local - anchorPoint_;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    place(position);
}

void RectTransform::setSizeDelta(Vec2 delta) {
    sizeDelta_ = delta;
    place(anchoredPosition());
}

// The offsets are the distances of the lower left and upper right corners from their anchors. With
// pivot 0.5, (10, 10) and (-30, -10) give a sizeDelta_ of (-40, -20) and a position of (-10, 0).
void RectTransform::setOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    place(min + sizeDelta_ * pivot_);
}

void RectTransform::fillParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    setOffsets({0, 0}, {0, 0});
}

void RectTransform::setSize(int axis, float size) {
    Vec2 delta = sizeDelta_;
    // The anchors already supply part of the size: for 120 in a span of 200 the delta is -80.
    delta[axis] = size - anchorSpan()[axis];
    setSizeDelta(delta);
}

// Clockwise from the lower left, as seen with y pointing up.
std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Vec2 low = rect().min();
    const Vec2 high = rect().max();
    const auto corner = [this](float x, float y) { return gameObject().transformPoint({x, y, 0}); };
    return {corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)};
}

// For a turned rectangle this is the upright box around its corners. Without a camera, world
// positions count as screen pixels.
Rect RectTransform::screenRect() const {
    const Canvas* canvas = Canvas::above(gameObject());
    const Camera* camera = canvas ? canvas->camera().get() : nullptr;
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec3& corner : worldCorners()) {
        const Vec2 point(camera ? camera->worldToScreenPoint(corner) : corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::between(low, high);
}

Vec3 RectTransform::screenToWorld(Vec2 point, const Camera* camera) const {
    const Vec3 origin = gameObject().position();
    if (!camera) return toVec3(point, origin.z);
    // Using the object's own depth puts the result level with the object.
    return camera->screenToWorldPoint(toVec3(point, camera->worldToScreenPoint(origin).z));
}

Vec2 RectTransform::screenToLocal(Vec2 point, const Camera* camera) const {
    return Vec2(gameObject().inverseTransformPoint(screenToWorld(point, camera)));
}

bool RectTransform::containsScreenPoint(Vec2 point, const Camera* camera) const {
    return rect().contains(screenToLocal(point, camera));
}

RectTransform* RectTransform::parentRect() const {
    const GameObject* parent = gameObject().parentPointer();
    return parent ? of(*parent) : nullptr;
}

void RectTransform::onAttached() {
    // anchoredPosition subtracts this point, so it must be known first. The object then stays
    // where it was.
    anchorPoint_ = anchorPointInParent();
    place(anchoredPosition(), true);
}

void RectTransform::onEnable() {
    markLayoutDirty(gameObject());
}

void RectTransform::onDisable() {
    markLayoutDirty(gameObject());
}

void RectTransform::onParentChanged() {
    // An object that has stayed where it was in the world gets a new anchored position; any other keeps the old one.
    if (gameObject().reparentedInPlace()) anchorPoint_ = anchorPointInParent();
    place(anchoredPosition());
}

Vec2 RectTransform::anchorSpan() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->size_ * (anchorMax_ - anchorMin_) : Vec2(0);
}

// Measured from the parent's pivot, where local positions start. With a parent 200 wide, its pivot
// at 0.5, anchors 0 and 1 and an own pivot of 0.25, the result is 200 * (0.25 - 0.5) = -50.
Vec2 RectTransform::anchorPointInParent() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {0, 0};
    return parent->size_ * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent->pivot_);
}

void RectTransform::place(Vec2 anchoredPosition, bool pivotMoved) {
    anchoredPosition_ = anchoredPosition;
    anchorPoint_ = anchorPointInParent();
    const Vec2 local = anchorPoint_ + anchoredPosition_;
    if (local != Vec2(gameObject().localPosition())) gameObject().setLocalPosition(local);

    const Vec2 size = anchorSpan() + sizeDelta_;
    // Children depend on the size and the pivot, not on the position, so a mere move ends here.
    if (size == size_ && !pivotMoved) return;
    size_ = size;
    for (const GameObject* child : gameObject().childList()) {
        // The child's old anchor point still holds when its position is read, so it keeps its
        // anchored position and moves with the new one.
        if (RectTransform* rect = of(*child)) rect->place(rect->anchoredPosition());
    }
    // Ignored during a rebuild, so layouts can set sizes without queueing themselves again.
    markLayoutDirty(gameObject());
}

RectTransform& UiComponent::rectTransform() const {
    // Looked up, or added, at the first call and then remembered.
    if (!rect_) rect_ = gameObject().getOrAdd<RectTransform>();
    return *rect_;
}

}  // namespace engine
