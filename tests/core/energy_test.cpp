/*
 * Checks how energy refills by one per period, while playing and while away, and how a period of
 * unlimited energy overrides spending. The tests spend through setHp, move the clock, and compare
 * the holding and the end of its refill countdown. After a relaunch calHp has to run, since it
 * credits the time away and arms the countdown again.
 */
#include "config/ids.h"
#include "data/db.h"
#include "hub_test.h"

namespace game {
namespace {

class EnergyTest : public HubTest {
protected:
    static int energy() { return amountOf(MaterialId::Energy).toInt(); }
    static std::int64_t countdownEnd() { return hub().timeList.at("resTimeOneIndex3")->timeValue; }
    static void spend(int amount) { EXPECT_TRUE(hub().setHp(-amount, "test", "", false)); }

    void comeBackAt(std::int64_t time) {
        relaunchAt(time);
        hub().calHp();
    }
};

TEST_F(EnergyTest, SpendingFromAFullStoreStartsThePeriodAndMoreSpendingKeepsIt) {
    // An hour with a full store must not count towards the first step after spending.
    awayUntil(kNoon + kHour);
    spend(1);
    const std::int64_t due = now() + kEnergyStep;
    ticks(10);
    spend(1);
    awayUntil(due);
    EXPECT_EQ(energy(), kEnergyCap - 2);
    ticks();
    EXPECT_EQ(energy(), kEnergyCap - 1);
    EXPECT_EQ(countdownEnd(), now() + kEnergyStep);
}

TEST_F(EnergyTest, StepsAccrueWhileTheGameIsClosed) {
    spend(100);
    EXPECT_EQ(energy(), 0);
    const struct {
        std::int64_t away;
        int energy;
    } visits[] = {{kEnergyStep, 0}, {1, 1}, {3 * kEnergyStep + 200, 4}, {kEnergyStep - 1, 4}, {6 * kDay, kEnergyCap}};
    for (const auto& visit : visits) {
        comeBackAt(now() + visit.away);
        EXPECT_EQ(energy(), visit.energy) << "after " << visit.away << " s";
    }
    EXPECT_FALSE(hub().timeList.contains("resTimeOneIndex3"));
}

TEST_F(EnergyTest, AnUnlimitedPeriodMakesSpendingFreeAndEndsWithAFullStore) {
    spend(20);
    settle("matlimit=3_100");
    comeBackAt(kNoon + 50);
    // Halfway through the 100 seconds spending succeeds but takes nothing.
    spend(5);
    EXPECT_EQ(energy(), kEnergyCap - 20);
    awayUntil(kNoon + 101);
    EXPECT_EQ(energy(), kEnergyCap);
}

TEST_F(EnergyTest, AHoldingWithoutTimersGetsItsFirstStepSaved) {
    // Lowers the holding without setHp, and the timers are then cleared, so calHp has to create
    // them. Ten seconds later the end is unchanged, which shows that it was saved.
    settle("mat=3_-5");
    DB::Mat().getMat("hp")->timeDes.reset();
    hub().calHp();
    EXPECT_EQ(energy(), kEnergyCap - 5);
    comeBackAt(kNoon + 10);
    EXPECT_EQ(countdownEnd(), kNoon + kEnergyStep);
}

TEST_F(EnergyTest, AClockSetBackGivesNoUnlimitedEnergyAndHoldsBackNoStep) {
    spend(3);
    comeBackAt(kNoon - 10 * kDay);
    // The old end lies more than ten days ahead and is cut to one step from now.
    EXPECT_EQ(countdownEnd(), now() + kEnergyStep);
    spend(2);
    EXPECT_EQ(energy(), kEnergyCap - 5);
    awayUntil(now() + kEnergyStep);
    ticks();
    EXPECT_EQ(energy(), kEnergyCap - 4);
    // A period that was really given keeps what it has left, and no more.
    settle("matlimit=3_100");
    comeBackAt(now() - kDay);
    spend(1);
    EXPECT_EQ(energy(), kEnergyCap - 4);
    // Set back by a day, the period still has its 100 seconds, not a day more.
    EXPECT_EQ(countdownEnd(), now() + 100);
}

}  // namespace
}  // namespace game
