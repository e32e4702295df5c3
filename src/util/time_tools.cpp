/*
 * Converts between time stamps and dates, finds the next daily reset, and writes countdown texts.
 * Each countdown function first breaks the seconds into a `TimeLeft`, then prints its units; the
 * unit names come from the language table. The date functions do arithmetic on calendar fields as
 * they stand, so the caller decides which zone those fields are in.
 */
#include "util/time_tools.h"

#include <algorithm>
#include <cmath>

#include "core/language_manager.h"
#include "data/db.h"

namespace game::Tools {
namespace {

// 90061 seconds give 1 day, 1 hour, 1 minute and 1 second, or 25 hours, 1 minute and 1 second
// without `hasDay`. Minutes and seconds need no correction for days, as a day is a whole number of
// hours.
struct TimeLeft {
    TimeLeft(std::int64_t crrTime, bool hasDay, bool hasZeroSecond) {
        const std::int64_t total = std::max<std::int64_t>(crrTime, 0);
        days = hasDay ? total / kSecondsPerDay : 0;
        hours = (total - days * kSecondsPerDay) / 3600;
        minutes = total % 3600 / 60;
        seconds = hasZeroSecond ? total % 60 : 0;
    }

    std::int64_t days, hours, minutes, seconds;
};

// Empty for none of the unit.
std::string withUnit(std::int64_t count, std::string_view unitKey) {
    if (count == 0) return {};
    // A unit missing from the language table leaves the bare number.
    return std::to_string(count) + LanguageManager::Instance().getValueWithKey(unitKey).value_or("");
}

std::string inWords(const TimeLeft& left) {
    return withUnit(left.days, "days") + withUnit(left.hours, "hours") + withUnit(left.minutes, "minutes") +
           withUnit(left.seconds, "seconds");
}

}  // namespace

std::int64_t GetTimeStamp(std::optional<DateTime> dataTime, bool bSecond) {
    const TimeSpan sinceEpoch = (dataTime ? *dataTime : DateTime::utcNow()) - DateTime::unixEpoch();
    return std::llrint(bSecond ? sinceEpoch.totalSeconds() : sinceEpoch.totalMilliseconds());
}

std::int64_t GetNowTime() {
    return GetTimeStamp();
}

DateTime TimeStampToDateTime(std::int64_t timestamp, bool bSecond) {
    return bSecond ? DateTime::fromUnixSeconds(timestamp) : DateTime::fromUnixMilliseconds(timestamp);
}

DateTime ToDateTime(std::string_view dataStr) {
    return DateTime::parse(dataStr).toUtc();
}

// `time` is in seconds, and its UTC date decides the day.
std::int64_t calTomorrow(std::int64_t time, int flushTime) {
    return calTomorrow(TimeStampToDateTime(time), flushTime);
}

std::int64_t calTomorrow(DateTime time, int flushTime) {
    // Adding a day's seconds, not 1 to the day number, carries over month ends: 31 January 10:00
    // with `flushTime` 5 gives 1 February 05:00.
    return DateTime(time.year(), time.month(), time.day(), flushTime).unixSeconds() + kSecondsPerDay;
}

void tomorrowTime(const std::string& witch) {
    DB::User().TouchTime.Set(witch, calTomorrow(DateTime::now()));
}

std::string StrTime(std::int64_t crrTime, bool hasDay, bool hasZeroSecond) {
    return inWords({crrTime, hasDay, hasZeroSecond});
}

std::string StrTime2(std::int64_t crrTime, bool hasDay, bool hasZeroSecond) {
    const TimeLeft left(crrTime, hasDay, hasZeroSecond);
    std::string text = withUnit(left.days, "days");
    // Zero hours are printed after a day count, so that the minutes can't be taken for hours.
    if (left.days > 0 || left.hours > 0) text += fmt::format("{:02}:", left.hours);
    text += fmt::format("{:02}", left.minutes);
    if (hasZeroSecond) text += fmt::format(":{:02}", left.seconds);
    return text;
}

std::string StrTime4(std::int64_t crrTime, bool hasDay, bool hasZeroSecond) {
    TimeLeft left(crrTime, hasDay, hasZeroSecond);
    // The units below the top two are cleared. The second of the two may be zero and isn't
    // replaced: 3605 seconds give "1h", without the 5 seconds. The hours must be tested along with
    // the days, because they can be 0 on a whole day.
    if (left.days > 0) left.minutes = 0;
    if (left.days > 0 || left.hours > 0) left.seconds = 0;
    return inWords(left);
}

}  // namespace game::Tools
