/*
 * Keeps dates as ticks since the start of year 1 and converts them to and from calendar fields,
 * Unix time, text and local time. Calendar work goes through chrono's day count, shifted to year
 * 1. fromTicks guards the range, and sums and conversions pass through it, so ticks stay
 * non-negative and divisions round down. Parsing collects fields first and judges them together at
 * the end. The current time and the local offset come from one shared WallClock, which can be set
 * to a simulated time.
 */
#include "engine/base/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// Days from the start of year 1, where ticks begin, to 1970, where chrono's day count begins.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
// The first moment of the year 10000.
constexpr std::int64_t kEndTicks = 3'652'059 * TimeSpan::kTicksPerDay;

TimeSpan spanOf(double count, std::int64_t ticksEach) {
    // Written as "not less than" so that NaN, which fails every comparison, is rejected too. The
    // limit also keeps the conversion to an integer below from overflowing.
    if (!(std::abs(count * static_cast<double>(ticksEach)) < static_cast<double>(kEndTicks))) {
        fail("{} is too long a span of time", count);
    }
    // Whole and fraction apart: a double can't count all the ticks since 1970.
    const double whole = std::trunc(count);
    // 1.5 hours is one hour's ticks plus half of that, rounded. For -1.5 both parts are negative,
    // so the sum still holds.
    return TimeSpan(static_cast<std::int64_t>(whole) * ticksEach +
                    std::llround((count - whole) * static_cast<double>(ticksEach)));
}

std::optional<std::int64_t> ticksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges come first, because chrono's types hold small numbers and would not keep a wild
    // value intact. That leaves ok() to find days the month lacks, such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    // The seconds of a day reach at most 86,399, so the sum fits an int before it is scaled to
    // ticks. A leap second, 60, was already refused.
    return days * TimeSpan::kTicksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond;
}

chrono::year_month_day calendarDate(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

// Reads one date-time from upper-case text. A fault anywhere spoils the whole reading.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest_(text) {}

    // A fault does not stop the reading: the remaining steps still run, and the result is judged
    // once, together with any text left over.
    std::optional<DateTime> read() {
        readDate();
        // The text arrives trimmed, so a blank after the date means that a time must follow.
        if (skip("T") || skipBlanks()) readTime();
        const std::optional<int> zoneMinutes = readZone();
        const auto ticks = ticksOf(year_, month_, day_, hour_, minute_, second_);
        if (faulty_ || !rest_.empty() || !ticks) return std::nullopt;
        // Taking the zone away gives UTC: 01:00+02:00 becomes 23:00 on the day before.
        const std::int64_t total = *ticks + fraction_ - zoneMinutes.value_or(0) * TimeSpan::kTicksPerMinute;
        // The zone can push a date on the first or last day out of range. fromTicks would throw
        // for it, but tryParse has to answer with nothing.
        if (total < 0 || total >= kEndTicks) return std::nullopt;
        return DateTime::fromTicks(total, zoneMinutes ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    }

private:
    void readDate() {
        // Four leading digits mean year, month, day; otherwise the order is month, day, year.
        // "3/4/21" is 4 March 2021.
        const bool yearFirst = countDigits() == 4;
        const int first = number(4);
        const int second = afterDateSeparator();
        const int third = afterDateSeparator();
        year_ = yearFirst ? first : third;
        month_ = yearFirst ? second : first;
        day_ = yearFirst ? third : second;
        // Short years from 0 to 49 fall in the 2000s and 50 to 99 in the 1900s: 49 is 2049, 50 is
        // 1950.
        if (!yearFirst && year_ < 100) year_ += year_ < 50 ? 2000 : 1900;
    }

    void readTime() {
        hour_ = number(2);
        faulty_ |= !skip(":");
        minute_ = number(2);
        if (skip(":")) second_ = number(2);
        if (skip(".")) readFraction();
        skipBlanks();
        const bool afternoon = skip("PM");
        if (!afternoon && !skip("AM")) return;
        // With AM or PM, 12 counts as 0 before the half day is added: 12 AM is 0, 12 PM is 12 and
        // 1 PM is 13.
        faulty_ |= hour_ > 12;
        hour_ = hour_ % 12 + (afternoon ? 12 : 0);
    }

    void readFraction() {
        faulty_ |= countDigits() == 0;
        // Each digit is worth a tenth of the one before, so ".25" adds 2 tenths and 5 hundredths
        // of a second. Once `unit` has shrunk to 0, further digits are consumed but add nothing.
        for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; countDigits() > 0; unit /= 10) {
            fraction_ += number(1) * unit;
        }
    }

    // Minutes ahead of UTC, or nothing when no zone is written, which leaves the kind Unspecified.
    // "+05:30" and "+0530" both give 330, and "+05" gives 300.
    std::optional<int> readZone() {
        if (skip("Z")) return 0;
        const bool behind = skip("-");
        if (!behind && !skip("+")) return std::nullopt;
        int minutes = number(2) * 60;
        if (skip(":") || countDigits() > 0) minutes += number(2);
        return behind ? -minutes : minutes;
    }

    int afterDateSeparator() {
        // The chain stops at the first match, so exactly one separator is consumed.
        faulty_ |= !skip("-") && !skip("/") && !skip(".");
        return number(4);
    }

    std::size_t countDigits() const { return std::min(rest_.find_first_not_of("0123456789"), rest_.size()); }

    // Reads up to maxDigits digits and leaves the rest, which is how "0530" splits into 05 and 30.
    // No digit at all is a fault and reads as 0.
    int number(std::size_t maxDigits) {
        const std::size_t digits = std::min(countDigits(), maxDigits);
        faulty_ |= digits == 0;
        int value = 0;
        for (const char digit : rest_.substr(0, digits)) value = value * 10 + (digit - '0');
        rest_.remove_prefix(digits);
        return value;
    }

    bool skip(std::string_view word) {
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    bool skipBlanks() {
        const bool any = rest_.starts_with(' ');
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        return any;
    }

    std::string_view rest_;
    bool faulty_ = false;
    int year_ = 0, month_ = 0, day_ = 0, hour_ = 0, minute_ = 0, second_ = 0;
    std::int64_t fraction_ = 0;
};

// What a run of `count` equal letters in a pattern stands for.
std::string patternField(const DateTime& time, char letter, std::size_t count) {
    // The run's length is the least width: May is "5" for M and "05" for MM. Longer runs add
    // zeros, not names.
    const auto padded = [count](int value) { return fmt::format("{:0{}}", value, count); };
    switch (letter) {
        case 'y': return padded(count <= 2 ? time.year() % 100 : time.year());
        case 'M': return padded(time.month());
        case 'd': return padded(time.day());
        case 'H': return padded(time.hour());
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return padded((time.hour() + 11) % 12 + 1);
        case 'm': return padded(time.minute());
        case 's': return padded(time.second());
        // The leading zeros must be there before the cut, which keeps the first digits and does
        // not round: "2500000" gives "250" for fff.
        case 'f': return fmt::format("{:07}", time.ticks() % TimeSpan::kTicksPerSecond).substr(0, count);
        case 't': return time.hour() < 12 ? "AM" : "PM";
        default: return std::string(count, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::fromMilliseconds(double milliseconds) {
    return spanOf(milliseconds, kTicksPerMillisecond);
}

TimeSpan TimeSpan::fromSeconds(double seconds) {
    return spanOf(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::fromMinutes(double minutes) {
    return spanOf(minutes, kTicksPerMinute);
}

TimeSpan TimeSpan::fromHours(double hours) {
    return spanOf(hours, kTicksPerHour);
}

TimeSpan TimeSpan::fromDays(double days) {
    return spanOf(days, kTicksPerDay);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
    const auto ticks = ticksOf(year, month, day, hour, minute, second);
    if (!ticks) fail("{}-{:02}-{:02} {:02}:{:02}:{:02} is no date and time", year, month, day, hour, minute, second);
    ticks_ = *ticks;
}

DateTime DateTime::fromTicks(std::int64_t ticks, DateTimeKind kind) {
    // Sums and conversions of dates end here, so one that leaves the calendar throws instead of
    // wrapping.
    if (ticks < 0 || ticks >= kEndTicks) fail("the date is outside the years 1 to 9999");
    DateTime time;
    time.ticks_ = ticks;
    time.kind_ = kind;
    return time;
}

DateTime DateTime::maxValue(DateTimeKind kind) {
    return fromTicks(kEndTicks - 1, kind);
}

DateTime DateTime::unixEpoch() {
    return fromTicks(kUnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::fromUnixSeconds(std::int64_t seconds) {
    // A double counts whole numbers exactly up to 2^53, far more than the seconds, or even
    // milliseconds, in 9999 years.
    return unixEpoch().addSeconds(static_cast<double>(seconds));
}

DateTime DateTime::fromUnixMilliseconds(std::int64_t milliseconds) {
    return unixEpoch().addMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::now() {
    return utcNow().toLocal();
}

DateTime DateTime::utcNow() {
    return wallClock().utcNow();
}

std::optional<DateTime> DateTime::tryParse(std::string_view text) {
    // The reader knows its words in upper case only. It also keeps a view of this string, which
    // must therefore outlive it.
    const std::string upper = toUpper(trim(text));
    return DateReader(upper).read();
}

DateTime DateTime::parse(std::string_view text) {
    const auto time = tryParse(text);
    if (!time) fail("\"{}\" is no date", text);
    return *time;
}

int DateTime::year() const {
    return static_cast<int>(calendarDate(ticks_).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(calendarDate(ticks_).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(calendarDate(ticks_).day()));
}

std::int64_t DateTime::unixSeconds() const {
    // Dividing before subtracting rounds down for times before 1970 as well. Half a second before
    // it is -1 here, and unixMilliseconds then makes -1000 + 500 = -500 of it.
    return ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::unixMilliseconds() const {
    return unixSeconds() * 1000 + millisecond();
}

DateTime DateTime::toUtc() const {
    // An Unspecified time is taken as local here, while toLocal takes it as UTC.
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset depends on the answer, so ask twice: the first guess may lie across a change of clocks.
    const DateTime guess = fromTicks(ticks_ - wallClock().utcOffset(*this).ticks());
    // Say the offset goes from 1 to 2 hours at 01:00 UTC. Local 01:30, looked up as if it were
    // UTC, gives 2 hours and a guess of 23:30; the offset there is 1 hour, so the answer is 00:30.
    return fromTicks(ticks_ - wallClock().utcOffset(guess).ticks(), DateTimeKind::Utc);
}

DateTime DateTime::toLocal() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return fromTicks(ticks_ + wallClock().utcOffset(*this).ticks(), DateTimeKind::Local);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The cap keeps a huge span from overflowing the sum; a capped one still lands past the end
    // and throws. A negative span needs no cap, as ticks_ is not negative.
    return fromTicks(ticks_ + std::min(span.ticks(), kEndTicks), kind_);
}

std::string DateTime::toString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // Takes one run of equal characters at a time: "yyyy-MM" splits into "yyyy", "-" and "MM".
        // The minimum covers the last run, where the search finds nothing.
        const std::size_t count = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        text += patternField(*this, pattern[0], count);
        pattern.remove_prefix(count);
    }
    return text;
}

void fromText(std::string_view text, DateTime& value) {
    value = DateTime::parse(text);
}

DateTime WallClock::utcNow() const {
    if (simulated_) return *simulated_;
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    // The system clock's own resolution varies by platform, so its count is converted to ticks
    // first.
    const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime::unixEpoch() + TimeSpan(sinceEpoch.count());
}

// Takes the offset in force at that moment, summer time included, and zero if the system can't
// convert it. The ticks are read as UTC whatever the kind says, which toUtc uses for its first
// guess.
TimeSpan WallClock::utcOffset(DateTime utc) const {
    if (simulated_) return simulatedOffset_;
    const std::time_t moment = utc.unixSeconds();
    std::tm local{};
    return localtime_r(&moment, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond) : TimeSpan();
}

void WallClock::simulate(DateTime utc, TimeSpan utcOffset) {
    // Relabels the ticks as UTC without converting them, whatever kind was passed in.
    simulated_ = DateTime::fromTicks(utc.ticks(), DateTimeKind::Utc);
    simulatedOffset_ = utcOffset;
}

void WallClock::advance(double seconds) {
    // The real clock moves by itself, so without a simulated time this does nothing.
    if (simulated_) simulated_ = simulated_->addSeconds(seconds);
}

WallClock& wallClock() {
    return global<WallClock>();
}

}  // namespace engine
