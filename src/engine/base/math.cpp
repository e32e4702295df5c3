/*
 * Does the checked conversions, angle arithmetic, eased motion and colour parsing behind the maths
 * header. The functions keep no state: `smoothDamp` hands its velocity back to the caller.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/error.h"

namespace engine {

int toInt(float value) {
    return toInt(static_cast<double>(value));
}

int toInt(double value) {
    // The bounds are the excluded neighbours of int's range, so -2147483648.9 passes and truncates
    // to the lowest int. The test is negated because NaN fails both comparisons.
    if (!(value > -2147483649.0 && value < 2147483648.0)) fail("{} doesn't fit a whole number", value);
    return static_cast<int>(value);
}

Vec2 rotated(Vec2 v, float degrees) {
    const float cos = std::cos(degrees * kDegToRad);
    const float sin = std::sin(degrees * kDegToRad);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float angleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

float angleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(lengthSquared(a) * lengthSquared(b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the ratio just past 1, where acos gives NaN.
    return std::acos(clampTo(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

float signedAngle(Vec2 from, Vec2 to) {
    const float angle = angleBetween(toVec3(from), toVec3(to));
    // The sign is that of the cross product. It is zero for opposite directions, which therefore
    // give 180 and not -180.
    return from.x * to.y - from.y * to.x >= 0 ? angle : -angle;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float gap = current - target;
    // This is the exact solution of a critically damped spring, not a small-step estimate, so a
    // long frame stays stable.
    const float drift = (velocity + stiffness * gap) * deltaTime;
    const float newGap = (gap + drift) * decay;
    // A gap that changed sign means that the step crossed the target.
    if (gap * newGap < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + newGap;
}

std::optional<Color> Color::fromHtml(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() < 6 ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // A single digit stands for itself doubled: "8" is 8 * 17 = 136, the same as "88". Without
        // alpha digits the fourth channel stays 1.
        channels[i] = static_cast<float>(digits == 1 ? value * 17 : value) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
