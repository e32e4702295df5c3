// Vectors, rectangles, colours, and the game's rules for numbers: floats are 32-bit and never widened before
// rounding, plain rounding is half to even, and a float becomes an int only through a checked function.
// y points up; angles are in degrees, counter-clockwise.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <numbers>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// Truncates toward zero. Throws for NaN and for what doesn't fit.
int toInt(float value);
int toInt(double value);
inline int floorToInt(float value) {
    return toInt(std::floor(value));
}
inline int ceilToInt(float value) {
    return toInt(std::ceil(value));
}
inline float roundHalfEven(float value) {
    return std::nearbyint(value);
}
inline int roundToInt(float value) {
    return toInt(roundHalfEven(value));
}

// Unlike std::clamp this allows low > high: the lower bound is tested first.
template <class T>
constexpr T clampTo(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float clamp01(float value) {
    return clampTo(value, 0.0f, 1.0f);
}

template <class T>
constexpr T lerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T lerpClamped(const T& from, const T& to, float t) {
    return lerpUnclamped(from, to, clamp01(t));
}

inline Vec3 toVec3(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}

template <int N>
float lengthSquared(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

// The game's equality of vectors; `==` is exact.
template <int N>
bool nearlyEqual(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return lengthSquared(a - b) < 1e-10f;
}

// Zero for a vector too short to have a direction.
template <int N>
glm::vec<N, float> normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

template <int N>
glm::vec<N, float> moveTowards(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float step) {
    const float distance = glm::length(to - from);
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

Vec2 rotated(Vec2 v, float degrees);
// The direction's angle from the x axis, -180 to 180.
float angleOf(Vec2 direction);
// 0 to 180; 0 when either has no direction.
float angleBetween(Vec3 a, Vec3 b);
// Positive when `to` lies counter-clockwise of `from`, or straight opposite.
float signedAngle(Vec2 from, Vec2 to);

// Critically damped approach that never overshoots. `velocity` carries over between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// (x, y) is the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const {
        return between(glm::max(min(), other.min()), glm::min(max(), other.max()));
    }
    bool operator==(const Rect&) const = default;
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // "#" and 3, 4, 6 or 8 hex digits.
    static std::optional<Color> fromHtml(std::string_view text);
    static constexpr Color fromRgb(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

}  // namespace engine
