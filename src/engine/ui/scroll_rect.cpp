/*
 * Moves a content rectangle behind a view by changing its anchored position. Drag and wheel events
 * move it as they arrive; lateUpdate then rebuilds the layouts, lets the content glide or measures
 * the speed of a drag, and reports a change. Dragging, wheel and glide all ask wayBack how far a
 * move would overshoot the ends, and wayBack measures against contentBounds. The velocity is the
 * link between a drag and the glide after it.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/control.h"
#include "engine/ui/layout_element.h"

namespace engine {
namespace {

// In design pixels per second. A slower glide is set to zero, because a speed that only decays
// would never get there by itself.
constexpr float kStopSpeed = 2;
// In design pixels. Gaps up to this size count as none, so rounding doesn't start a spring or a
// correction.
constexpr float kSlack = 0.01f;
// How quickly the speed of a drag takes over from the speed before, per second.
constexpr float kSpeedTracking = 20;

// How far the content follows a pull beyond its end: less and less, and never by the whole view.
float rubberBand(float pull, float viewLength) {
    // A view without length would make the division below fail.
    if (viewLength <= 0) return 0;
    // With a view of 100 and a pull of 100 this is (1 - 1 / 1.55) * 100, about 35.5. The sign is
    // that of the pull.
    return std::copysign((1 - 1 / (std::abs(pull) * 0.55f / viewLength + 1)) * viewLength, pull);
}

}  // namespace

ScrollRect::ScrollRect()
    : PointerHandler({PointerKind::PrepareDrag, PointerKind::BeginDrag, PointerKind::Drag, PointerKind::EndDrag,
                      PointerKind::Scroll}) {}

void ScrollRect::fields(Fields& f) {
    f("content", content);
    f("viewport", viewport);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("movement", movement);
    f("inertia", inertia);
    f("decelerationRate", decelerationRate);
    f("elasticity", elasticity);
    f("wheelStep", wheelStep);
}

void ScrollRect::awake() {
    makeHittable(gameObject());
}

void ScrollRect::onDisable() {
    // Drag events that still arrive are ignored until another drag begins.
    dragging_ = false;
    stopMovement();
}

RectTransform& ScrollRect::view() const {
    return viewport ? *viewport : rectTransform();
}

void ScrollRect::onPrepareDrag(PointerEvent&) {
    // This ends a glide before the drag begins. Elastic content beyond its end still springs back
    // until then.
    stopMovement();
}

void ScrollRect::onBeginDrag(PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    // Measured in the view's space, which stays put while the content moves under the pointer.
    dragStart_ = view().screenToLocal(event.position, event.pressCamera.get());
    lastPosition_ = contentStart_ = content->anchoredPosition();
}

void ScrollRect::onDrag(PointerEvent& event) {
    if (!dragging_) return;
    const Vec2 pull = view().screenToLocal(event.position, event.pressCamera.get()) - dragStart_;
    // Taken from the start of the drag, not from the previous event, so the resistance beyond an
    // end doesn't add up from event to event.
    const Vec2 move = (contentStart_ + pull - content->anchoredPosition()) * axes();
    Vec2 back = wayBack(move);
    if (movement == Movement::Elastic) {
        // wayBack gives the full correction, and the rubber band takes part of it away. Pulled 100
        // past the low end of a view of 100, back is -100 + 35.5 = -64.5, and the content stays
        // 35.5 beyond.
        for (int axis = 0; axis < 2; ++axis) back[axis] -= rubberBand(back[axis], view().size()[axis]);
    }
    content->setAnchoredPosition(content->anchoredPosition() + move + back);
}

void ScrollRect::onEndDrag(PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::onScroll(PointerEvent& event) {
    if (!content) return;
    // Most wheels have one axis, so that one moves a sideways list too.
    const Vec2 notches = vertical ? -event.scrollDelta : Vec2(event.scrollDelta.y - event.scrollDelta.x, 0);
    const Vec2 move = notches * wheelStep * axes();
    stopMovement();
    // The whole correction is applied, so the wheel doesn't stretch elastic content past its ends
    // as a drag does.
    content->setAnchoredPosition(content->anchoredPosition() + move + wayBack(move));
}

// In the view's space. Content that is smaller than the view counts as filling it, grown away from its pivot.
Rect ScrollRect::contentBounds() const {
    const GameObject& frame = view().gameObject();
    const GameObject& object = content->gameObject();
    const auto inView = [&](Vec2 corner) {
        // For a direct child the local position and scale are enough, without the way through
        // world space.
        if (object.parentPointer() == &frame)
            return Vec2(object.localPosition() + object.localScale() * toVec3(corner));
        return Vec2(frame.inverseTransformPoint(object.transformPoint(toVec3(corner))));
    };
    const Vec2 low = inView(content->rect().min());
    const Vec2 high = inView(content->rect().max());
    // A content 60 high in a view of 100 lacks 40. With its pivot at the top (1), all 40 are added
    // below it.
    const Vec2 lack = glm::max(view().size() - (high - low), Vec2(0));
    return Rect::between(low - lack * content->pivot(), high + lack * (1.0f - content->pivot()));
}

// What would bring the content back within its ends after this move.
Vec2 ScrollRect::wayBack(Vec2 move) const {
    Vec2 back{0, 0};
    if (movement == Movement::Unrestricted) return back;
    const Rect bounds = contentBounds();
    const Vec2 lowGap = bounds.min() + move - view().rect().min();
    const Vec2 highGap = view().rect().max() - bounds.max() - move;
    for (int axis = 0; axis < 2; ++axis) {
        // At most one gap can be open, since the bounds are at least as large as the view. A
        // positive low gap pulls the content down or left, a positive high gap up or right.
        back[axis] = lowGap[axis] > kSlack ? -lowGap[axis] : highGap[axis] > kSlack ? highGap[axis] : 0;
    }
    return back * axes();
}

Vec2 ScrollRect::normalizedPosition() const {
    const Rect bounds = contentBounds();
    const Vec2 range = bounds.size() - view().size();
    const Vec2 scrolled = view().rect().min() - bounds.min();
    const auto share = [&](int axis) {
        // A content of 300 in a view of 100 has a range of 200; with its low end 50 below the
        // view's the share is 0.25. Without a range the answer can only be 0 or 1.
        if (range[axis] > kSlack) return scrolled[axis] / range[axis];
        return scrolled[axis] > kSlack ? 1.0f : 0.0f;
    };
    return {share(0), share(1)};
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    scrollTo(0, position.x);
    scrollTo(1, position.y);
}

void ScrollRect::scrollTo(int axis, float position) {
    // Pending layouts could still change the content's size, and the target depends on it.
    rebuildDirtyLayouts();
    const Rect bounds = contentBounds();
    const float low = view().rect().min()[axis] - position * (bounds.size() - view().size())[axis];
    Vec2 anchored = content->anchoredPosition();
    anchored[axis] += low - bounds.min()[axis];
    content->setAnchoredPosition(anchored);
    // Only this axis stops; a glide along the other one goes on.
    velocity[axis] = 0;
}

void ScrollRect::lateUpdate() {
    if (!content) return;
    // The content's ends are only known once it has been laid out.
    rebuildDirtyLayouts();
    const float seconds = Time::unscaledDelta();
    // A frame without time is skipped, as the speed below is divided by it.
    if (seconds > 0 && !dragging_) glide(seconds);
    if (seconds > 0 && dragging_ && inertia) {
        // Blending evens out single jerky frames. At 60 frames a second a third of the new speed
        // is taken over; from 0.05 seconds a frame, all of it.
        velocity =
            lerpClamped(velocity, (content->anchoredPosition() - lastPosition_) / seconds, seconds * kSpeedTracking);
    }
    lastPosition_ = content->anchoredPosition();
    reportChange();
}

void ScrollRect::glide(float seconds) {
    const Vec2 back = wayBack({0, 0});
    if (back == Vec2(0) && velocity == Vec2(0)) return;

    Vec2 move{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity[axis];
        if (movement == Movement::Elastic && back[axis] != 0) {
            // smoothDamp updates the speed too, so a flick past the end runs on into the spring
            // without a jump.
            move[axis] = smoothDamp(0, back[axis], speed, elasticity, seconds);
        } else {
            // The power makes the decay independent of the frame rate: at 0.135, a speed of 1000
            // is 135 after one second, however many frames it took.
            speed *= inertia ? std::pow(decelerationRate, seconds) : 0;
            move[axis] = speed * seconds;
        }
        if (std::abs(speed) < kStopSpeed) speed = 0;
    }
    // This cuts the step off at the end, and also brings back content that has shrunk, in a single
    // frame.
    if (movement == Movement::Clamped) move += wayBack(move);
    content->setAnchoredPosition(content->anchoredPosition() + move);
}

void ScrollRect::reportChange() {
    const Rect bounds = contentBounds();
    if (bounds == lastBounds_ && view().rect() == lastView_) return;
    // Stored before the event, so if a listener moves the content, the next frame reports that as
    // well.
    lastBounds_ = bounds;
    lastView_ = view().rect();
    onValueChanged(normalizedPosition());
}

}  // namespace engine
