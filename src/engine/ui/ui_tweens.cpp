/*
 * Builds each tween from a getter, a setter and a target, and passes them to tweenValue with the
 * component as owner. Values whose change needs further work go through their component's
 * accessors; colors and alphas are written straight into the member. Each handle is dereferenced
 * at once, so it must not be empty.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

// The lambdas copy the handle and the member pointers, so they don't depend on the arguments after
// the call.
template <class Owner, class Value>
Tween tweenProperty(const Handle<Owner>& owner, Value (Owner::*get)() const, void (Owner::*set)(Value), Value to,
                    float seconds) {
    return tweenValue(
        &*owner, [=] { return (*owner.*get)(); }, [=](Value value) { (*owner.*set)(value); }, to, seconds);
}

// The lambdas hold a reference into the component, so the tween must not run on after the
// component is gone.
template <class Value>
Tween tweenMember(const Component& owner, Value& member, Value to, float seconds) {
    return tweenValue(
        &owner, [&member] { return member; }, [&member](Value value) { member = value; }, to, seconds);
}

Tween tweenAnchoredAxis(const Handle<RectTransform>& rect, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        // The position is read afresh at each step and only one axis replaced, so an X and a Y
        // tween can run side by side.
        Vec2 position = rect->anchoredPosition();
        position[axis] = value;
        rect->setAnchoredPosition(position);
    };
    return tweenValue(
        &*rect, [=] { return rect->anchoredPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween tweenAnchoredPosition(Handle<RectTransform> rect, Vec2 to, float seconds) {
    return tweenProperty(rect, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, to, seconds);
}

Tween tweenAnchoredX(Handle<RectTransform> rect, float to, float seconds) {
    return tweenAnchoredAxis(rect, 0, to, seconds);
}

Tween tweenAnchoredY(Handle<RectTransform> rect, float to, float seconds) {
    return tweenAnchoredAxis(rect, 1, to, seconds);
}

Tween tweenSizeDelta(Handle<RectTransform> rect, Vec2 to, float seconds) {
    return tweenProperty(rect, &RectTransform::sizeDelta, &RectTransform::setSizeDelta, to, seconds);
}

Tween tweenColor(Handle<Graphic> graphic, Color to, float seconds) {
    return tweenMember(*graphic, graphic->color, to, seconds);
}

Tween tweenFade(Handle<Graphic> graphic, float alpha, float seconds) {
    // Touches only the alpha, while tweenColor writes the whole color, alpha included; on one
    // graphic the two would overwrite each other.
    return tweenMember(*graphic, graphic->color.a, alpha, seconds);
}

Tween tweenFade(Handle<CanvasGroup> group, float alpha, float seconds) {
    return tweenMember(*group, group->alpha, alpha, seconds);
}

Tween tweenFillAmount(Handle<Image> image, float to, float seconds) {
    return tweenProperty(image, &Image::fillAmount, &Image::setFillAmount, to, seconds);
}

Tween tweenSlider(Handle<Slider> slider, float to, float seconds) {
    // Through setValue each step that changes the value raises onValueChanged, and a slider of
    // whole numbers moves in jumps.
    return tweenProperty(slider, &Slider::value, &Slider::setValue, to, seconds);
}

}  // namespace engine
