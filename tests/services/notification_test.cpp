#include "core/static_data.h"
#include "engine/platform/notifications.h"
#include "services/notification_sender.h"
#include "services/services_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NotificationTest : public ServicesTest {
protected:
    // What is scheduled while the player is away, having left at that hour of a zone two hours ahead of UTC.
    std::vector<std::string> whileAway(int localHour, DateTime day = DateTime(2026, 3, 31)) {
        wallClock().simulate(day.addHours(localHour - 2), TimeSpan::fromHours(2));
        StaticData::Instance().pushEveryDayTime = 10;
        StaticData::Instance().pushLeaveTime = 5;
        host->engine().suspend();
        std::vector<std::string> schedule;
        for (const Notification& reminder : notifications().scheduled()) {
            EXPECT_THAT(reminder.title, testing::HasSubstr(" ")) << "a key instead of its text";
            const int repeatHours = toInt(reminder.repeatInterval.value_or(TimeSpan()).totalHours());
            schedule.push_back(fmt::format("{} every {}", reminder.fireTime.toString("M/d HH:mm"), repeatHours));
        }
        host->engine().resume(1);
        return schedule;
    }
};

TEST_F(NotificationTest, LeavingSchedulesTwoRemindersAndReturningCancelsThem) {
    EXPECT_THAT(whileAway(9), ElementsAre("3/31 10:00 every 24", "3/31 14:00 every 0"));
    EXPECT_THAT(notifications().scheduled(), IsEmpty());
    EXPECT_THAT(whileAway(10), ElementsAre("4/1 10:00 every 24", "3/31 15:00 every 0"));
}

// The calendar ends with the year 9999: a reminder that would fall after it is left out, and the other made.
TEST_F(NotificationTest, OnTheCalendarsLastDayOnlyTheRemindersWithinItAreScheduled) {
    const DateTime lastDay(9999, 12, 31);
    EXPECT_THAT(whileAway(9, lastDay), ElementsAre("12/31 10:00 every 24", "12/31 14:00 every 0"));
    EXPECT_THAT(whileAway(20, lastDay), IsEmpty());
}

TEST_F(NotificationTest, NothingIsScheduledBeforeThePlayersDataExists) {
    launch();
    EXPECT_THAT(whileAway(9), IsEmpty());
    EXPECT_THAT(whileAway(9), IsEmpty());
    EXPECT_EQ(notifications().channels().size(), 1u);
}

}  // namespace
}  // namespace game
