/*
 * Evaluates curves as cubic pieces between sorted keys, and reads them from text. Keys enter
 * through addKey, which keeps them in order with no two at one time; the binary search in evaluate
 * and the division in hermite rely on that. The factories merely choose keys and slopes: equal
 * slopes for a line, flat ones for easing.
 */
#include "engine/base/curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/error.h"
#include "engine/base/parse.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

float slopeBetween(const Keyframe& from, const Keyframe& to) {
    // Two keys at one time would divide by zero.
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

float hermite(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float length = to.time - from.time;
    const float t = (time - from.time) / length;
    const float rest = 1 - t;
    // The first term eases between the values; the second bends the curve by the slopes, scaled by
    // length because t runs from 0 to 1. From 0 to 1 with flat slopes, t = 0.25 gives 0.0625 * 2.5
    // = 0.156.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           length * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

Curve::Curve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) addKey(key);
}

Curve Curve::constant(float value) {
    return Curve{Keyframe{0, value}};
}

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = slopeBetween({startTime, startValue}, {endTime, endValue});
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::easeInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

void Curve::addKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(keys_, key.time, {}, &Keyframe::time);
    if (place != keys_.end() && place->time == key.time) {
        *place = key;
    } else {
        keys_.insert(place, key);
    }
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key later than `time`. A time exactly on a key thus belongs to the piece
    // that starts there, and a step shows its new value at once.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    if (next == keys_.begin()) return next->value;
    if (next == keys_.end()) return keys_.back().value;
    return hermite(next[-1], *next, time);
}

void fromText(std::string_view text, Curve& curve) {
    if (const auto value = tryParseFloat(text)) {
        curve = Curve::constant(*value);
        return;
    }
    // NaN marks a key written without slopes, since its neighbours are not known until the keys
    // are read and sorted.
    constexpr float kStraight = std::numeric_limits<float>::quiet_NaN();
    Curve written;
    for (const std::string& key : splitAny(text, kBlanks, EmptyPieces::Drop)) {
        const auto numbers = split(key, ':');
        if (numbers.size() < 2 || numbers.size() > 4) fail("\"{}\" is no key of a curve", key);
        const bool sloped = numbers.size() > 2;
        // With three numbers, back() is the same slope again, so the key is smooth; with four it
        // is the leaving slope.
        written.addKey({parseFloat(numbers[0]), parseFloat(numbers[1]), sloped ? parseFloat(numbers[2]) : kStraight,
                        sloped ? parseFloat(numbers.back()) : kStraight});
    }
    // Cleared only now, so that text which fails leaves the curve as it was.
    curve = {};
    const auto& keys = written.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Keyframe key = keys[i];
        if (std::isnan(key.inTangent)) {
            // In "0:0 0.3:1 1:0" the middle key arrives with 1 / 0.3 = 3.33 and leaves with -1 /
            // 0.7 = -1.43.
            key.inTangent = i > 0 ? slopeBetween(keys[i - 1], key) : 0;
            key.outTangent = i + 1 < keys.size() ? slopeBetween(key, keys[i + 1]) : 0;
        }
        curve.addKey(key);
    }
}

}  // namespace engine
