#include "engine/ui/control.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// The spring of the dip: quick, and just loose enough to overshoot once.
constexpr float kStiffness = 900;
constexpr float kDamping = 28;
constexpr float kLongestSpringStep = 1.0f / 50;
constexpr float kAtRest = 0.002f;

}  // namespace

void makeHittable(GameObject& object) {
    const Handle<Graphic> graphic = object.get<Graphic>();
    if (graphic) {
        graphic->raycastTarget = true;
    } else {
        object.add<HitArea>();
    }
}

void Control::fields(Fields& f) {
    f("interactable", interactable);
    f("dip", dip);
    f("greys", greys);
}

void Control::onPointerDown(PointerEvent&) {
    pressed_ = isInteractable();
}

void Control::onPointerUp(PointerEvent&) {
    pressed_ = false;
}

bool Control::isInteractable() const {
    for (const GameObject* object = &gameObject(); object; object = object->parentPointer()) {
        const Handle<CanvasGroup> group = object->get<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return interactable;
}

Handle<Image> Control::image() const {
    return gameObject().get<Image>();
}

void Control::awake() {
    makeHittable(gameObject());
}

void Control::onDisable() {
    pressed_ = false;
    paintScale_ = 1;
    scaleSpeed_ = 0;
}

void Control::update() {
    const float target = pressed_ ? dip : 1;
    if (std::abs(target - paintScale_) < kAtRest && std::abs(scaleSpeed_) < kAtRest * kDamping) {
        paintScale_ = target;
        scaleSpeed_ = 0;
        return;
    }
    const float step = std::min(Time::unscaledDelta(), kLongestSpringStep);
    scaleSpeed_ += ((target - paintScale_) * kStiffness - scaleSpeed_ * kDamping) * step;
    paintScale_ += scaleSpeed_ * step;
}

}  // namespace engine
