/*
 * Turns linear progress into eased progress. Only the "in" curve of each family is written out,
 * bounce being derived from its "out" form; eased() splits the enum value into family and form,
 * and gets the other forms by mirroring.
 */
#include "engine/anim/ease.h"

#include "engine/base/math.h"

namespace engine {
namespace {

float bounceOut(float t) {
    constexpr float kSteepness = 7.5625f;
    const auto arc = [t](float centre, float floor) { return kSteepness * (t - centre) * (t - centre) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

// The "in" form of a family; its other two forms are mirror images.
float easeIn(Ease family, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        default: return 1 - bounceOut(1 - t);
    }
}

}  // namespace

float eased(Ease ease, float t) {
    // Exact at both ends, where a formula may not be: InExpo would give 2^-10 at 0.
    if (t <= 0 || t >= 1) return clamp01(t);
    if (ease == Ease::Default) ease = Ease::OutQuad;
    if (ease < Ease::InSine || ease > Ease::InOutBounce) return t;

    // Relies on the enum listing In, Out and InOut for each family in turn. OutCubic is 7 past
    // InSine: 7 % 3 = 1 is the "out" form, and one step back is InCubic.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return easeIn(family, t);
    if (form == 1) return 1 - easeIn(family, 1 - t);
    return t < 0.5f ? easeIn(family, 2 * t) / 2 : 1 - easeIn(family, 2 - 2 * t) / 2;
}

}  // namespace engine
