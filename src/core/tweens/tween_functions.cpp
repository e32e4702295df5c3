/*
 * Supplies the tweens with blends, curve lookups, random landing points, a clock-driven swing and
 * number texts. The functions keep no state of their own, so their results depend on the arguments
 * and, for some, on the clock or the random generator.
 */
#include "core/tweens/tween_functions.h"

#include "engine/base/random.h"
#include "engine/ui/label.h"

namespace game::Commonfun {

Vec3 Vector3Lerp(Vec3 form, Vec3 to, float value) {
    return lerpUnclamped(form, to, value);
}

Vec2 Vector2Lerp(Vec2 form, Vec2 to, float value) {
    return lerpUnclamped(form, to, value);
}

float CurveValue(const std::optional<Curve>& curve, float value) {
    // Without a curve the clamped progress is the result, which makes the motion linear.
    return curve ? curve->evaluate(clamp01(value)) : clamp01(value);
}

Vec3 Bezier_2(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return (1 - t) * ((1 - t) * p0 + t * p1) + t * ((1 - t) * p1 + t * p2);
}

Vec3 RandonCircularXZ(Vec3 origin, float radius, float Range0) {
    // The square root spreads the points evenly over the area; without it they would crowd towards
    // the centre. A `Range0` of 0.25 gives distances from half the radius up.
    const float distance = std::sqrt(randomRange(Range0, 1.0f)) * radius;
    const float angle = randomValue() * 2 * kPi;
    return origin + distance * Vec3(std::cos(angle), 0, std::sin(angle));
}

float GetProgressByTime(float cycle) {
    const float cycles = static_cast<float>(Time::now()) * cycle;
    // The fraction of the current cycle maps 0 to 1, 0.25 to 0.5, 0.5 to 0 and 0.75 back to 0.5.
    return std::abs(1 - 2 * (cycles - std::trunc(cycles)));
}

Vec3 GlobalScale(const GameObject& object) {
    return object.worldScale();
}

std::string Num2String(int value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so positions still to come are not shifted by a comma already
    // inserted. "-123456" gets one at 4 and stops at 1, which keeps a comma from following the
    // minus sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string Float2String(float value) {
    const int whole = toInt(value);
    const int hundredths = toInt((value - static_cast<float>(whole)) * 100);
    return fmt::format("{}.{:02}", Num2String(whole), std::max(hundredths, 0));
}

void SetLabel(const Handle<Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace game::Commonfun
