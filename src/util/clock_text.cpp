/*
 * Formats lengths of time through clockFace, after clamping negatives to 0 and, except in
 * IntChooseTime4, wrapping what exceeds a day. Dates take another path: easternTime shifts the
 * Unix time by eight hours, and the shifted value is then read as if it were UTC.
 */
#include "util/clock_text.h"

#include <algorithm>
#include <cmath>

#include "core/prelude.h"
#include "engine/base/date_time.h"

namespace game::Commonfun {
namespace {

constexpr int kClockHour = 3600;
constexpr int kClockDay = 24 * kClockHour;
constexpr int kEasternOffset = 8 * kClockHour;

// Exactly one day stays, and shows as 24:00:00.
int withinDay(int seconds) {
    // 90000 wraps to 3600, and two full days wrap to 0.
    return seconds > kClockDay ? seconds % kClockDay : std::max(seconds, 0);
}

std::string clockFace(int seconds, bool withHours) {
    // 3725 gives 02:05, with 01 in front when hours are wanted.
    const std::string minutes = fmt::format("{:02}:{:02}", seconds % kClockHour / 60, seconds % 60);
    return withHours ? fmt::format("{:02}:{}", seconds / kClockHour, minutes) : minutes;
}

DateTime easternTime(std::int64_t timestamp) {
    return DateTime::fromUnixSeconds(timestamp).addSeconds(kEasternOffset);
}

}  // namespace

std::string IntChooseTime(int x) {
    return clockFace(withinDay(x), true);
}

std::string IntChooseTime2(int x) {
    return IntChooseTime4(withinDay(x));
}

std::string IntChooseTime3(int x) {
    // Exactly one day gets no prefix and reads 24:00:00, while 90061 reads "1D 01:01:01".
    return (x > kClockDay ? fmt::format("{0}D ", x / kClockDay) : "") + IntChooseTime(x);
}

std::string IntChooseTime4(int x) {
    // 100000 reads 27:46:40.
    return clockFace(std::max(x, 0), x >= kClockHour);
}

float DeltaGameTime(float target) {
    // Negative once the moment has passed, which the text then shows as 00:00:00.
    return target - static_cast<float>(Time::real());
}

std::string DeltaGameTimeDes(float target) {
    return IntChooseTime(toInt(DeltaGameTime(target)));
}

std::int64_t GetTimeStamp() {
    return std::llrint((DateTime::now() - DateTime::unixEpoch()).totalSeconds());
}

std::int64_t GetSystemTime() {
    return GetTimeStamp();
}

int TimeToDay(std::int64_t time) {
    return static_cast<int>(time / kClockDay);
}

int TimestampToDay(std::int64_t Time) {
    // The day changes at 16:00 UTC: 57600 is day 1 here, but day 0 in TimeToDay, which adds no
    // offset.
    return static_cast<int>(easternTime(Time).unixSeconds() / kClockDay);
}

std::string GetTime(std::int64_t Timestamp) {
    return easternTime(Timestamp).toString("[b]MM-dd HH:mm");
}

std::string GetTime2(std::int64_t Timestamp) {
    return easternTime(Timestamp).toString("yyyy-MM-dd HH:mm");
}

std::string GetTime3(std::int64_t Timestamp) {
    return easternTime(Timestamp).toString("yyyy-MM-dd HH:mm:ss");
}

}  // namespace game::Commonfun
