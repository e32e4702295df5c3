// Time stamps, the daily reset, and the texts of countdowns. Game time is Unix time in UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace game::Tools {

inline constexpr std::int64_t kSecondsPerDay = 86'400;

// In seconds or else milliseconds, of the device's UTC time when none is given. It rounds to the nearest, so the
// second turns over at the half.
std::int64_t GetTimeStamp(std::optional<engine::DateTime> dataTime = {}, bool bSecond = true);
// The device's clock. Rules read the game clock, `crr_Time` of TimeThread, instead.
std::int64_t GetNowTime();
engine::DateTime TimeStampToDateTime(std::int64_t timestamp, bool bSecond = true);
// In UTC. A text without a zone is taken as local time.
engine::DateTime ToDateTime(std::string_view dataStr);

// The hour `flushTime` of the following calendar day, even when that hour of this day is still to come.
std::int64_t calTomorrow(std::int64_t time, int flushTime = 0);
std::int64_t calTomorrow(engine::DateTime time, int flushTime = 0);
// Stores the next local midnight, read as if it were UTC, in the player's `TouchTime` under `witch`.
void tomorrowTime(const std::string& witch);

// Texts for the seconds left, which count as 0 when negative. Without `hasDay` the hours run on past 24, and without
// `hasZeroSecond` the seconds are left out.

// Every unit that isn't zero: "1d2h5s".
std::string StrTime(std::int64_t crrTime, bool hasDay, bool hasZeroSecond = true);
// Like a clock: "02:05", "01:02:05", "1d00:00:59".
std::string StrTime2(std::int64_t crrTime, bool hasDay, bool hasZeroSecond = true);
// The largest unit and the next: "1d1h", "1m30s". Empty for 0.
std::string StrTime4(std::int64_t crrTime, bool hasDay, bool hasZeroSecond = true);

}  // namespace game::Tools
