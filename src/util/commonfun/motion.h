// Motion that gathers speed, and values that repeat with time.
#pragma once

#include <optional>

#include "engine/base/curve.h"

namespace game::Commonfun {

// The distance covered from the start speed `speed`, gaining `acc` a second up to `max`, and the time that one takes.
float DistanceBySpeedAccTime(float time, float speed, float acc, float max);
float GetTimeByDisSpeed2(float dis, float speed, float acc, float max);
// The same time without a top speed.
float GetTimeByDisSpeed(float dis, float speed, float acc);
// 1 for a negative duration.
float DurationToSpeed(float dur);

// Rises from 0 toward 1, `amp` times in a second of scaled time since the moment `time`.
float GetTimeProagressValue(float time, float amp);
float GetCurveTimeProagressValue(const std::optional<engine::Curve>& curve, float o, float amp);
// Falls from 1 to 0 and rises back, `cycle` times in a real second.
float GetProgressByUnscaledTime(float cycle);

}  // namespace game::Commonfun
