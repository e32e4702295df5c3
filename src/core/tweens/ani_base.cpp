/*
 * Connects a tween component to the scheduler, which feeds `MyUpdata` and calls `End` when the run
 * is over.
 */
#include "core/tweens/ani_base.h"

#include "core/delay_function.h"

namespace game {

// The callback comes last, when `over_` is already set, so a `Shop` call inside it passes over
// this tween.
void AniBase::End() {
    over_ = true;
    destroy();
    m_callBack();
}

void AniBase::playValues(const AniTiming& timing, float start, float end) {
    m_callBack = timing.callBack;
    DelayFunction::static_ProgressFunction({this, &AniBase::MyUpdata}, {this, &AniBase::End}, gameObject(), start, end,
                                           timing.dur, timing.delay, timing.curve, timing.isLoop, timing.isIgnoreTime);
}

void AniBase::playDeltas(const AniTiming& timing) {
    m_callBack = timing.callBack;
    DelayFunction::static_DeltaFunction({this, &AniBase::MyUpdata}, {this, &AniBase::End}, gameObject(), timing.dur,
                                        timing.delay, timing.curve, timing.isLoop, timing.isIgnoreTime);
}

// The tween does not record which kind of run it was given, so both are removed.
void AniBase::unschedule() {
    DelayFunction::Static_RemoveProgressFunction({this, &AniBase::MyUpdata});
    DelayFunction::Static_RemoveDeltaFunction({this, &AniBase::MyUpdata});
}

// Dying at once also cancels a start that still waits for its delay.
void AniBase::stop() {
    unschedule();
    destroyNow();
}

}  // namespace game
