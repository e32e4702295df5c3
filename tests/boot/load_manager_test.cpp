/*
 * Runs small step coroutines through the load manager and records every progress value it
 * publishes. The finish callback writes its marker into the same list, so one comparison checks
 * values, order and end together.
 */
#include "boot/load_manager.h"

#include "boot/load_step_watch.h"
#include "core/event_bus.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Progress runs from 0 to 1, so -1 cannot be mistaken for a published value.
constexpr float kFinished = -1;

StepRoutine halfThenAll(Action<> halfway = {}) {
    co_yield 0.5f;
    halfway();
    co_yield 1;
}

StepRoutine failing(LoadStepWatch watch) {
    const auto step = watch.NewStep("failing");
    co_yield 0.5f;
    fail("out of luck");
}

class LoadManagerTest : public EngineTest {
protected:
    LoadManagerTest() { GEM().AddEvent(GameEventEnum::LoadProgValueUpdated, this, &LoadManagerTest::record); }

    void record(float progress) { published.push_back(progress); }

    void run(StepRoutine first, StepRoutine second) {
        // Filled by moves, because an initializer list would copy the routines.
        std::vector<StepRoutine> steps;
        steps.push_back(std::move(first));
        steps.push_back(std::move(second));
        LoadManager::Instance().CreateLoadProcess(std::move(steps)).OnFinishCallBack = [this] { record(kFinished); };
    }

    std::vector<float> published;
};

TEST_F(LoadManagerTest, AdvancesOnceAFrameAndPublishesOnlyChanges) {
    run(halfThenAll(), halfThenAll());
    frames(3);
    // Two steps weigh a half each: 0.5 of the first gives 0.25, its end 0.5.
    EXPECT_THAT(published, ElementsAre(0.25f, 0.5f));
    frames(10);
    EXPECT_THAT(published, ElementsAre(0.25f, 0.5f, 0.75f, 1, kFinished));
}

TEST_F(LoadManagerTest, ASequencePushedByAStepRunsFirst) {
    const auto push = [] { LoadManager::Instance().CreateLoadProcess(halfThenAll()); };
    run(halfThenAll(push), halfThenAll());
    frames(20);
    // The pushed sequence publishes its own 0.5 and 1 before the outer one goes on from 0.5.
    EXPECT_THAT(published, ElementsAre(0.25f, 0.5f, 1, 0.5f, 0.75f, 1, kFinished));
}

TEST_F(LoadManagerTest, AFailingStepIsReportedOnceAndSkipped) {
    std::vector<std::string> reports;
    const LoadStepWatch watch([&](const std::string& name, std::int64_t total, std::int64_t spent) {
        reports.push_back(fmt::format("{} {} {}", name, total, spent));
    });
    run(failing(watch), halfThenAll());
    // The step starts in one 0.25-second frame and throws in the next, hence 250 spent.
    frames(10, 0.25);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("out of luck")));
    EXPECT_THAT(reports, ElementsAre("failing 500 250"));
    EXPECT_THAT(published, ElementsAre(0.25f, 0.5f, 0.75f, 1, kFinished));
}

}  // namespace
}  // namespace game
