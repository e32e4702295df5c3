/*
 * Checks how DateTime reads and writes text, how it counts from two different starting points, and
 * how the wall clock behaves once it is simulated. The first two tests work on plain values. The
 * last one sets the clock first, then moves it with frames and a suspension.
 */
#include "engine/base/date_time.h"

#include "engine/base/error.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, ReadsDatesInTheirCommonForms) {
    // Half past twelve am is 00:30, and an offset is taken off to give UTC: 01:00 at +08:00 on 1
    // March is 17:00 on 29 February.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29 00:00:00.000"},
        {" 2024/3/1 8:05 ", "2024-03-01 08:05:00.000"},
        {"3/1/2024 12:30:05 am", "2024-03-01 00:30:05.000"},
        {"12/31/24 6:30 PM", "2024-12-31 18:30:00.000"},
        {"2024-03-01T01:00:00.25+08:00", "2024-02-29 17:00:00.250"},
    };
    for (const auto& [text, reading] : cases) {
        EXPECT_EQ(DateTime::parse(text).toString("yyyy-MM-dd HH:mm:ss.fff"), reading);
    }
    for (const char* text : {"", "2023-02-29", "13/1/2024", "2024-03-01 24:00", "2024-03-01 x", "2024-03"}) {
        EXPECT_FALSE(DateTime::tryParse(text)) << text;
    }
}

TEST_F(DateTimeTest, CountsFromYearOneAndFrom1970) {
    EXPECT_EQ(DateTime::unixEpoch().ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::fromUnixMilliseconds(1'709'251'199'999).toString("yyMMddHH ss.fff"), "24022923 59.999");
    // One millisecond before 1970 belongs to second -1, so the division must round down and not
    // towards zero.
    EXPECT_EQ(DateTime::fromUnixMilliseconds(-1).unixSeconds(), -1);
    EXPECT_EQ(DateTime(2024, 3, 3).dayOfWeek(), 0);
    EXPECT_THROW(DateTime(9999, 12, 31).addDays(1), Error);
    EXPECT_EQ(DateTime::maxValue().toString("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
    EXPECT_EQ(DateTime::maxValue().unixSeconds(), 253'402'300'799);
    EXPECT_THROW(DateTime::maxValue().addMilliseconds(1), Error);
    EXPECT_THROW(DateTime::fromUnixSeconds(INT64_MAX), Error);
}

TEST_F(DateTimeTest, ASimulatedClockMovesWithFramesAndAbsences) {
    // 22:00 UTC with a two hour offset is midnight on 2 January; four quarter-second frames add 1
    // second and the absence 60, giving 00:01:01.
    wallClock().simulate(DateTime(2025, 1, 1, 22), TimeSpan::fromHours(2));
    frames(4, 0.25);
    engine().suspend();
    engine().resume(60);
    EXPECT_EQ(DateTime::now().toString(), "2025-01-02 00:01:01");
    EXPECT_EQ(DateTime::now().toUtc(), DateTime::utcNow());
}

}  // namespace
}  // namespace engine
