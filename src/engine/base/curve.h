// A smooth curve through a few keys, for easing and for values that change over a lifetime.
// Between two keys it is the cubic that meets both with their slopes; outside them it stays level.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    // The slopes arriving at and leaving the key. An infinite one makes a step.
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);
    static Curve constant(float value);
    static Curve linear(float startTime, float startValue, float endTime, float endValue);
    static Curve easeInOut(float startTime, float startValue, float endTime, float endValue);

    // Keeps the keys in time order; a key at the same time is replaced.
    void addKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // An empty curve is 0 everywhere.
    float evaluate(float time) const;

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

// Keys are separated by blanks: "0:0 0.3:1 1:0". A key is time:value, which is joined to its
// neighbours by straight lines, or time:value:slope, or time:value:inSlope:outSlope.
// One bare number is a constant.
void fromText(std::string_view text, Curve& curve);

}  // namespace engine
