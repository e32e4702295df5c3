// Calendar dates and spans of time, counted in ticks of 100 ns, and the device's wall clock.
//
// A date-time is a reading of a calendar and a clock face, from year 1 to 9999, with a note of which
// clock was read. Comparing and subtracting use the reading alone and ignore that note.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    static TimeSpan fromMilliseconds(double milliseconds);
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMinutes(double minutes);
    static TimeSpan fromHours(double hours);
    static TimeSpan fromDays(double days);

    std::int64_t ticks() const { return ticks_; }
    // The parts, as in "2 days, 3 hours and 4 minutes". All are negative in a negative span.
    int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

    double totalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double totalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double totalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// Whatever would give an impossible date, or one outside the years 1 to 9999, throws.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime fromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // These three give the UTC kind.
    static DateTime unixEpoch();
    static DateTime fromUnixSeconds(std::int64_t seconds);
    static DateTime fromUnixMilliseconds(std::int64_t milliseconds);
    // The calendar's last moment, the final tick of 9999-12-31.
    static DateTime maxValue(DateTimeKind kind = DateTimeKind::Unspecified);

    // The wall clock's reading: local, and UTC.
    static DateTime now();
    static DateTime utcNow();

    // Reads "2024-03-01", "2024/3/1" or the American "3/1/2024", then optionally a time such as
    // "18:30", "T18:30:05.25" or "6:30:05 PM". A closing "Z" or "+08:00" gives the moment in UTC.
    static DateTime parse(std::string_view text);
    static std::optional<DateTime> tryParse(std::string_view text);

    // Since 0001-01-01 00:00.
    std::int64_t ticks() const { return ticks_; }
    DateTimeKind kind() const { return kind_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    int millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
    // Sunday is 0.
    int dayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
    // The midnight that began this day.
    DateTime date() const { return fromTicks(ticks_ - timeOfDay().ticks(), kind_); }
    TimeSpan timeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    // The reading taken as UTC, whatever its kind; rounded down.
    std::int64_t unixSeconds() const;
    std::int64_t unixMilliseconds() const;

    // An unspecified kind is taken to be the other one.
    DateTime toUtc() const;
    DateTime toLocal() const;

    DateTime addMilliseconds(double count) const { return *this + TimeSpan::fromMilliseconds(count); }
    DateTime addSeconds(double count) const { return *this + TimeSpan::fromSeconds(count); }
    DateTime addMinutes(double count) const { return *this + TimeSpan::fromMinutes(count); }
    DateTime addHours(double count) const { return *this + TimeSpan::fromHours(count); }
    DateTime addDays(double count) const { return *this + TimeSpan::fromDays(count); }
    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }

    // The pattern's letters are yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, fff and tt (AM or PM).
    std::string toString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

void fromText(std::string_view text, DateTime& value);

// The device's clock and time zone. They are the machine's own until `simulate` replaces them.
class WallClock {
public:
    DateTime utcNow() const;
    // How far local time is ahead of UTC at that moment.
    TimeSpan utcOffset(DateTime utc) const;

    // From now on the clock stands at `utc` and moves only by `advance`, which every frame calls.
    void simulate(DateTime utc, TimeSpan utcOffset = {});
    bool isSimulated() const { return simulated_.has_value(); }
    // Does nothing to the machine's own clock.
    void advance(double seconds);

private:
    std::optional<DateTime> simulated_;
    TimeSpan simulatedOffset_;
};

WallClock& wallClock();

}  // namespace engine

template <>
struct fmt::formatter<engine::DateTime> : fmt::formatter<std::string_view> {
    auto format(const engine::DateTime& value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(value.toString(), context);
    }
};
