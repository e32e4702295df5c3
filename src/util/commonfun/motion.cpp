/*
 * Computes distance and time for motion that speeds up evenly until it reaches a top speed, and
 * turns clock time into repeating values. The motion is split into a run-up and a stretch at top
 * speed, and the distance and time functions share the helpers for the run-up, so that one undoes
 * the other. The repeating values keep the fraction of elapsed time multiplied by a rate.
 */
#include "util/commonfun/motion.h"

#include "core/tweens/tween_functions.h"

namespace game::Commonfun {
namespace {

// Keeps the sign: -1.25 gives -0.25, so a start moment that is still ahead yields negative
// progress.
float fractionOf(float value) {
    return value - std::trunc(value);
}

float acceleratedDistance(float time, float speed, float acc) {
    return speed * time + acc * time * time / 2;
}

float timeToTopSpeed(float speed, float acc, float max) {
    return acc == 0 ? 0 : (max - speed) / acc;
}

}  // namespace

float DistanceBySpeedAccTime(float time, float speed, float acc, float max) {
    if (speed + acc * time < max) return acceleratedDistance(time, speed, acc);
    const float runUp = timeToTopSpeed(speed, acc, max);
    // With speed 2, acc 2 and max 6, the run-up takes 2 seconds and covers 8. After 4 seconds the
    // distance is 8 + 2 * 6 = 20.
    return acceleratedDistance(runUp, speed, acc) + (time - runUp) * max;
}

float GetTimeByDisSpeed2(float dis, float speed, float acc, float max) {
    if (acc == 0) return dis / std::min(speed, max);
    const float runUp = timeToTopSpeed(speed, acc, max);
    const float beyond = dis - acceleratedDistance(runUp, speed, acc);
    // For the same motion and a distance of 20, 12 lie beyond the run-up: 2 + 12 / 6 = 4 seconds.
    // A distance that ends within the run-up never meets the top speed.
    return beyond > 0 ? runUp + beyond / max : GetTimeByDisSpeed(dis, speed, acc);
}

float GetTimeByDisSpeed(float dis, float speed, float acc) {
    // Solves speed * t + acc * t * t / 2 = dis for t. Without acceleration that formula would
    // divide by zero.
    return acc == 0 ? dis / speed : (std::sqrt(speed * speed + 2 * acc * dis) - speed) / acc;
}

float DurationToSpeed(float dur) {
    return dur < 0 ? 1 : 1 / dur;
}

float GetTimeProagressValue(float time, float amp) {
    return fractionOf((static_cast<float>(Time::now()) - time) * amp);
}

float GetCurveTimeProagressValue(const std::optional<Curve>& curve, float o, float amp) {
    return CurveValue(curve, GetTimeProagressValue(o, amp));
}

float GetProgressByUnscaledTime(float cycle) {
    // The fractions 0.25 and 0.75 both give 0.5, one on the way down and one on the way up.
    return std::abs(1 - 2 * fractionOf(static_cast<float>(Time::real()) * cycle));
}

}  // namespace game::Commonfun
