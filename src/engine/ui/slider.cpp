/*
 * Keeps a number within its bounds and shows it as an image's fill and a handle's anchors.
 * Dragging, a new range and calls from code all pass through setValue, which limits, shows and
 * reports it; loading the fields writes the value directly and raises no event.
 */
#include "engine/ui/slider.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace engine {

Slider::Slider() {
    dip = 1;
    listenTo({PointerKind::Drag});
}

void Slider::fields(Fields& f) {
    Control::fields(f);
    f("min", min_);
    f("max", max_);
    f("wholeNumbers", wholeNumbers_);
    f("fill", fill_);
    f("handle", handle_);
    f("value", value_);
    // The bounds have to be read before this.
    value_ = clampTo(value_, min_, max_);
    // Not on waking: by then code may have set the image's fill itself.
    if (fill_) fill_->setFillAmount(normalizedValue());
}

void Slider::awake() {
    // A progress bar skips the control's own waking too.
    if (!handle_) return;
    Control::awake();
    showValue();
}

bool Slider::handles(PointerKind kind) const {
    return handle_ && Control::handles(kind);
}

void Slider::onPointerDown(PointerEvent& event) {
    onDrag(event);
}

void Slider::onDrag(PointerEvent& event) {
    const RectTransform* travel = handle_->parentRect();
    if (!isInteractable() || !travel) return;
    const float x = travel->screenToLocal(event.position, event.pressCamera.get()).x;
    // With a travel from -100 and 200 wide, a pointer at -50 gives 0.25, or 2.5 between 0 and 10.
    // setValue limits what lies outside.
    setValue(lerpUnclamped(min_, max_, (x - travel->rect().x) / travel->rect().width));
}

void Slider::setValue(float value) {
    // Rounding comes before the limits, so a fractional bound can still be the result.
    value = std::isnan(value) ? min_ : clampTo(wholeNumbers_ ? roundHalfEven(value) : value, min_, max_);
    const bool changed = std::exchange(value_, value) != value;
    // Shown even if unchanged: after setRange the same value may be a different share.
    showValue();
    if (changed) onValueChanged(value);
}

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    setValue(value_);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::showValue() {
    if (fill_) fill_->setFillAmount(normalizedValue());
    if (!handle_) return;
    // Both anchors share one point, so the handle moves without stretching.
    const Vec2 anchor{normalizedValue(), 0.5f};
    handle_->setAnchors(anchor, anchor);
}

}  // namespace engine
