// The arithmetic and the number texts of the tweens.
#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/base/curve.h"

namespace engine {
class Label;
}

namespace game::Commonfun {

// Not clamped.
Vec3 Vector3Lerp(Vec3 form, Vec3 to, float value);
Vec2 Vector2Lerp(Vec2 form, Vec2 to, float value);
// Clamps to 0..1 first.
float CurveValue(const std::optional<Curve>& curve, float value);
Vec3 Bezier_2(Vec3 p0, Vec3 p1, Vec3 p2, float t);
// A random point of a horizontal ring; `Range0` is the share of the disc's area that its hole takes.
Vec3 RandonCircularXZ(Vec3 origin, float radius, float Range0);
// Falls from 1 to 0 and rises back, `cycle` times in a second of scaled time.
float GetProgressByTime(float cycle);
Vec3 GlobalScale(const GameObject& object);

// "1,234,567".
std::string Num2String(int value);
// "1,234.50". The hundredths are cut, not rounded: 2.1f is "2.09".
std::string Float2String(float value);

// These do nothing without a label.
void SetLabel(const Handle<Label>& label, const std::string& text);
template <class T>
void SetRichText(const Handle<Label>& label, const T& value) {
    SetLabel(label, fmt::format("{}", value));
}

}  // namespace game::Commonfun
