/*
 * Checks limits on features: cooldowns, daily uses, and offers that come and go. State is saved
 * per feature, while the countdowns that act on it sit in the hub's timeList under the feature's
 * key plus a suffix such as cd, tomorrow, showcd or hidecd. After a relaunch allCommonCD has to
 * run to arm them again from the saved state, which comeBackAt does in that order.
 */
#include "data/db.h"
#include "hub_test.h"

namespace game {
namespace {

class CooldownsTest : public HubTest {
protected:
    // Returns a copy, so it has to be called again after each change.
    static CommonCDArg state(std::string_view key) { return *DB::CommonCD().getCommonCD(key); }
    static void use(std::string_view key) { DB::CommonCD().startCommonCD(key); }
    static bool listed(std::string_view key) { return hub().timeList.contains(key); }

    void comeBackAt(std::int64_t time) {
        relaunchAt(time);
        hub().allCommonCD();
    }
};

TEST_F(CooldownsTest, ACooldownGoesOnAcrossARelaunch) {
    use("video");
    comeBackAt(kNoon + 299);
    // Brings the clock to the very end of the cooldown, which still shows zero for a tick; the
    // next tick clears it.
    ticks();
    EXPECT_EQ(state("video").cdEndTime, kNoon + 300);
    ticks();
    EXPECT_EQ(state("video").cdEndTime, -1);
    EXPECT_FALSE(listed("videocd"));
}

TEST_F(CooldownsTest, UsesComeBackAtMidnightUtcAndNotBefore) {
    use("daily");
    use("daily");
    comeBackAt(kMidnight - 100);
    // This cooldown would last until 200 seconds after midnight, but the daily refill ends it too.
    use("video");
    awayUntil(kMidnight);
    EXPECT_EQ(state("daily").hasNum, 0);
    ticks();
    EXPECT_EQ(state("daily").hasNum, 2);
    EXPECT_EQ(state("video").cdEndTime, -1);
    EXPECT_EQ(state("video").hasNum, -1) << "an unlimited feature stays unlimited";
}

TEST_F(CooldownsTest, AfterDaysAwayTheNextMidnightRefillsToo) {
    use("daily");
    use("video");
    comeBackAt(kNoon + 5 * kDay);
    EXPECT_EQ(state("daily").hasNum, 2);
    EXPECT_EQ(state("video").cdEndTime, -1);

    use("daily");
    // Arming again on the same day must not refill: the use just made stays spent.
    hub().allCommonCD();
    EXPECT_EQ(state("daily").hasNum, 1);
    awayUntil(kMidnight + 5 * kDay + 1);
    EXPECT_EQ(state("daily").hasNum, 2);
}

TEST_F(CooldownsTest, AClockSetBackLocksNothingForLongerThanItsRowSays) {
    use("daily");
    use("daily");
    use("video");
    comeBackAt(kNoon - 30 * kDay);
    // The saved end is now 30 days ahead, so it is cut to the row's 300 seconds from the present
    // time.
    EXPECT_EQ(hub().timeList.at("videocd")->timeValue, now() + 300);
    EXPECT_EQ(hub().timeList.at("dailytomorrow")->timeValue, kMidnight - 30 * kDay);
    awayUntil(kMidnight - 30 * kDay);
    ticks();
    EXPECT_EQ(state("daily").hasNum, 2);
    EXPECT_EQ(state("video").cdEndTime, -1);
}

TEST_F(CooldownsTest, MidnightIsTheGameClocksEvenWhenTheDeviceLagsBehind) {
    // The clock is put three days ahead of the device. A midnight taken from the device would
    // already be past, and the ticks below would wrongly refill the use.
    clock().crr_Time = kNoon + 3 * kDay;
    hub().allCommonCD();
    EXPECT_EQ(hub().timeList.at("dailytomorrow")->timeValue, kMidnight + 3 * kDay);
    use("daily");
    ticks(2);
    EXPECT_EQ(state("daily").hasNum, 1);
}

TEST_F(CooldownsTest, AnOfferAlternatesBetweenItsWindowsAlsoWhileTheGameIsClosed) {
    EXPECT_EQ(state("offer").showEndTime, kNoon + 600);
    awayUntil(kNoon + 601);
    // The hidden window is counted from the return, not from the second at which the visible one
    // ended.
    EXPECT_EQ(state("offer").hideEndTime, now() + 1200);
    EXPECT_FALSE(listed("offershowcd"));
    awayUntil(now() + 1201);
    use("offer");
    EXPECT_EQ(state("offer").hasNum, 0);

    // After two days the offer starts a fresh visible window with its use restored, rather than
    // working through the windows missed.
    comeBackAt(kNoon + 2 * kDay);
    EXPECT_EQ(state("offer").hasNum, 1);
    EXPECT_EQ(hub().timeList.at("offershowcd")->timeValue, now() + 600);
    EXPECT_FALSE(listed("offerhidecd"));
}

TEST_F(CooldownsTest, WithoutAVisibleWindowAnOfferStaysOnceItIsBack) {
    use("restock");
    awayUntil(kNoon + 901);
    // Further ticks must not open another window once the use is back.
    ticks(5);
    EXPECT_EQ(state("restock").hasNum, 1);
    EXPECT_EQ(state("restock").showEndTime, -1);
    EXPECT_EQ(state("restock").hideEndTime, -1);
}

TEST_F(CooldownsTest, ALockedFeatureArmsNothing) {
    hub().allCommonCD();
    EXPECT_FALSE(listed("latertomorrow"));
    // The higher level takes effect when allCommonCD next goes over the features.
    DB::User().setMaxLv(2);
    hub().allCommonCD();
    EXPECT_TRUE(listed("latertomorrow"));
}

}  // namespace
}  // namespace game
