/*
 * Plays towards a world scale by converting it, once at the start, into a local scale under the
 * parent.
 */
#include "core/tweens/scale_tweens.h"

#include "core/tweens/tween_functions.h"

namespace game {

void AniScaleGlobal::OnPlay(Vec3 scale, const AniTiming& timing) {
    m_start = gameObject().localScale();
    // A world scale of 3 under a parent scaled by 2 becomes a local 1.5. Later changes of the
    // parent's scale are not followed.
    m_end = scale / Commonfun::GlobalScale(*gameObject().parent());
    playValues(timing);
}

void AniScaleGlobal::MyUpdata(float value) {
    gameObject().setLocalScale(Commonfun::Vector3Lerp(m_start, m_end, value));
}

}  // namespace game
