// Seconds and Unix times as the texts of clocks and calendars.
#pragma once

#include <cstdint>
#include <string>

namespace game::Commonfun {

// -- Lengths of time. A negative one counts as 0.

// "01:02:03". Above one day it starts again.
std::string IntChooseTime(int x);
// The same, without the hours while there are none: "02:03". The battle's clock.
std::string IntChooseTime2(int x);
// With the days: "1D 01:02:03".
std::string IntChooseTime3(int x);
// Like `IntChooseTime2`, but the hours run on past 24.
std::string IntChooseTime4(int x);

// The seconds until a moment of `Time::real()`, and their text.
float DeltaGameTime(float target);
std::string DeltaGameTimeDes(float target);

// -- Dates

// The *local* clock's reading as a Unix time, unlike `Tools::GetTimeStamp`.
std::int64_t GetTimeStamp();
std::int64_t GetSystemTime();
int TimeToDay(std::int64_t time);

// These read a Unix time in UTC+8, wherever the device is: the day's number, "[b]03-10 20:00", "2026-03-10 20:00" and
// "2026-03-10 20:00:00".
int TimestampToDay(std::int64_t Time);
std::string GetTime(std::int64_t Timestamp);
std::string GetTime2(std::int64_t Timestamp);
std::string GetTime3(std::int64_t Timestamp);

}  // namespace game::Commonfun
