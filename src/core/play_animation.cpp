/*
 * Registers the settings as named fields and schedules `PlayAni` on the scaled or the unscaled
 * clock.
 */
#include "core/play_animation.h"

#include "core/delay_function.h"
#include "engine/scene/fields.h"

namespace game {

void PlaySettings::fields(Fields& f) {
    f("isloop", isloop);
    f("delay", delay);
    f("isUnscaledTime", isUnscaledTime);
}

void PlayAnimation::fields(Fields& f) {
    // Without this call the three shared settings would be missing from the component's fields.
    PlaySettings::fields(f);
    f("Ani", Ani);
}

void PlayAnimation::start() {
    if (delay <= 0) return;
    const auto schedule = isUnscaledTime ? DelayFunction::Static_RunFunctionForSecondsUnscaledTime
                                         : DelayFunction::Static_RunFunctionForSeconds;
    schedule({this, &PlayAnimation::PlayAni}, gameObject(), delay);
}

void PlaySkeleton::fields(Fields& f) {
    PlaySettings::fields(f);
    f("id", id);
    f("Ani", Ani);
}

}  // namespace game
