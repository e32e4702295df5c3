/*
 * Draws ints, floats and points from a 64-bit state that `next` advances, and keeps two global
 * generators. One is shared by callers; the other only seeds those that `makeRandom` returns, so
 * making one leaves the shared sequence alone. Both start unpredictable until a seed is injected,
 * after which `seedRandom` has no effect.
 */
#include "engine/base/random.h"

#include <algorithm>
#include <random>

#include "engine/base/global.h"

namespace engine {
namespace {

std::uint64_t unpredictableSeed() {
    std::random_device source;
    return std::uint64_t{source()} << 32 | source();
}

struct Generators {
    Random shared{unpredictableSeed()};
    // Seeds the generators that `makeRandom` hands out.
    Random seeds{unpredictableSeed()};
    bool injected = false;
};

// Redraws whole points in the square or cube until one lies within length 1, which keeps them
// evenly spread; the number of draws therefore varies.
template <class Vector>
Vector insideUnitBall(Random& random) {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = random.range(-1.0f, 1.0f);
    } while (lengthSquared(point) > 1);
    return point;
}

}  // namespace

// SplitMix64. The standard's distributions are avoided because their results differ between libraries.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::range(int from, int to) {
    if (from == to) return from;
    // 64 bits hold the span of any two ints. From 5 to 2 it is -3, the offset is 0 to 2 and the
    // result 5, 4 or 3.
    const std::int64_t span = std::int64_t{to} - from;
    const auto offset = static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

float Random::range(float from, float to) {
    return clampTo(lerpUnclamped(from, to, value()), std::min(from, to), std::max(from, to));
}

float Random::value() {
    constexpr int kBits = 24;
    // 24 bits fit a float exactly, and dividing by 16777215 lets the largest draw give 1.
    return static_cast<float>(next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

Vec2 Random::insideUnitCircle() {
    return insideUnitBall<Vec2>(*this);
}

Vec3 Random::insideUnitSphere() {
    return insideUnitBall<Vec3>(*this);
}

Random& sharedRandom() {
    return global<Generators>().shared;
}

Random makeRandom() {
    return Random(global<Generators>().seeds.next());
}

void seedRandom(std::uint64_t seed) {
    auto& generators = global<Generators>();
    if (!generators.injected) generators.shared = Random(seed);
}

void injectRandomSeed(std::uint64_t seed) {
    global<Generators>() = {.shared = Random(seed), .seeds = Random(~seed), .injected = true};
}

}  // namespace engine
