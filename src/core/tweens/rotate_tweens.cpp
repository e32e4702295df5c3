/*
 * Writes tween progress into local or world Euler angles, and adapts the shared world-angle tween
 * twice: once to force a timing flag, once to replace the progress.
 */
#include "core/tweens/rotate_tweens.h"

#include "core/tweens/tween_functions.h"

namespace game {

void AniLocalRat::OnPlay(Vec3 angles, const AniTiming& timing) {
    m_start = gameObject().localEulerAngles();
    m_end = angles;
    playValues(timing);
}

void AniLocalRat::MyUpdata(float value) {
    // Going from 350 to 10 turns back through 340 degrees.
    gameObject().setLocalEulerAngles(Commonfun::Vector3Lerp(m_start, m_end, value));
}

void AniLocalRat2Rat::MyUpdata(float value) {
    gameObject().setLocalEulerAngles(Commonfun::Vector3Lerp(m_start, m_end, value));
}

void AniRat::OnPlay(Vec3 angles, AniTiming timing) {
    timing.isIgnoreTime = false;
    AniWorldAngles::OnPlay(angles, timing);
}

void AniRatAngleSync::MyUpdata(float /*value*/) {
    constexpr float kSwingsPerSecond = 0.0002f;
    // One swing there and back takes 1 / 0.0002 = 5000 seconds.
    AniWorldAngles::MyUpdata(Commonfun::GetProgressByTime(kSwingsPerSecond));
}

}  // namespace game
