// Random numbers that come out the same on every machine for the same seed.
//
// The game draws from one shared generator, which it seeds from the clock. A test or a replay
// injects a seed instead; that overrides the game's seeding and also feeds every other generator.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t next();
    // Never `to` itself, except that range(a, a) is a. The bounds may come in either order.
    int range(int from, int to);
    // Includes both ends.
    float range(float from, float to);
    // From 0 to 1, both included.
    float value();
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();

private:
    std::uint64_t state_;
};

Random& sharedRandom();
inline int randomRange(int from, int to) {
    return sharedRandom().range(from, to);
}
inline float randomRange(float from, float to) {
    return sharedRandom().range(from, to);
}
inline float randomValue() {
    return sharedRandom().value();
}

// A new generator whose draws leave the shared one undisturbed.
Random makeRandom();

// The game's own seeding of the shared generator. It does nothing once a seed has been injected.
void seedRandom(std::uint64_t seed);
void injectRandomSeed(std::uint64_t seed);

}  // namespace engine
