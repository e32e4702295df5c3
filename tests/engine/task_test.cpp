/*
 * Checks coroutine tasks: when waits resume, what ends them, and how results and errors travel.
 * Tasks run either as routines of a component or through spawn(), and leave their traces in a
 * shared counter and journal that the tests compare after stepping frames. A task runs up to its
 * first wait inside the call that starts it, which the expected counts rely on.
 */
#include "engine/probe.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TaskTest : public EngineTest {
protected:
    // Counts before waiting, so starting it adds one at once. The wait is passed in to let scaled
    // and real time share this loop.
    Task<> countEvery(Wait (*wait)(float, CancellationToken), CancellationToken token = {}) {
        for (;;) {
            ++count;
            co_await wait(1, token);
        }
    }
    Task<int> doubled(Future<int> input) { co_return 2 * co_await input; }
    Task<> hideOwner() {
        // Deactivating the owner ends its routines, yet the running step goes on to its next wait:
        // the first increment happens, the second doesn't.
        owner->gameObject().setActive(false);
        ++count;
        co_await nextFrame();
        ++count;
    }
    Task<> note(std::string name, float seconds, int times) {
        for (int i = 0; i < times; ++i) {
            co_await waitSeconds(seconds);
            journal.push_back(name);
        }
    }
    Task<> noteWhenRaised(std::string name) {
        co_await waitUntil([this] { return raised; });
        journal.push_back(name);
    }
    Task<> failLater() {
        co_await endOfFrame();
        fail("out of tea");
    }

    Handle<Probe> owner = GameObject::create("owner")->add<Probe>();
    int count = 0;
    std::vector<std::string> journal;
    bool raised = false;
};

TEST_F(TaskTest, ScaledWaitsStandStillAtTimeScaleZeroAndRealOnesDoNot) {
    owner->startRoutine(countEvery(waitSeconds));
    EXPECT_EQ(count, 1);
    frames(59);
    EXPECT_EQ(count, 1);
    frames();
    EXPECT_EQ(count, 2);

    Time::setScale(0);
    owner->startRoutine(countEvery(waitRealSeconds));
    seconds(2);
    // The real-time routine brought the count to 3 on starting and adds two in two seconds, while
    // the scaled one stands still.
    EXPECT_EQ(count, 5);
    engine().suspend();
    engine().resume(100);
    frames(2);
    EXPECT_EQ(count, 6) << "a wait doesn't catch up";
}

TEST_F(TaskTest, RoutinesEndWithDeactivationAndSpawnedTasksWithTheirOwner) {
    owner->startRoutine(countEvery(waitSeconds));
    const Future<> spawned = spawn(countEvery(waitSeconds), owner.get());
    owner->startRoutine(hideOwner());
    EXPECT_EQ(count, 3);
    seconds(1);
    // Only the spawned task is left to count; it ends when the owner is destroyed.
    EXPECT_EQ(count, 4);

    owner->destroyNow();
    seconds(2);
    EXPECT_EQ(count, 4);
    EXPECT_THROW(spawned.get(), Cancelled);
}

TEST_F(TaskTest, WaitsThatEndTogetherResumeInTheOrderTheyBegan) {
    const auto other = GameObject::create("other")->add<Probe>();
    owner->startRoutine(note("a", 1, 3));
    other->startRoutine(note("gone", 1, 1));
    owner->startRoutine(note("b", 2, 1));
    owner->startRoutine(noteWhenRaised("c"));
    owner->startRoutine(note("d", 1, 3));
    other->destroyNow();
    frames(60);
    EXPECT_THAT(journal, ElementsAre("a", "d"));
    raised = true;
    frames(60);
    // "c" resumes on the first frame after the flag is set. At two seconds "a" comes before "b",
    // though b's wait began earlier, because the order follows when the routines were started.
    EXPECT_THAT(journal, ElementsAre("a", "d", "c", "a", "b", "d"));
    frames(60);
    EXPECT_THAT(journal, ElementsAre("a", "d", "c", "a", "b", "d", "a", "d"));
}

TEST_F(TaskTest, AResultIsHandedOnInsideTheCallThatDeliversIt) {
    const Promise<int> promise;
    const Future<int> early = spawn(doubled(promise));
    const Future<> both = spawn(whenAll<int>({early, promise}));
    EXPECT_FALSE(both.done());
    // No frame is stepped in this test, so everything waiting on the promise must finish within
    // this call.
    promise.resolve(21);
    EXPECT_TRUE(both.done());
    EXPECT_EQ(early.get(), 42);
    EXPECT_EQ(spawn(doubled(early)).get(), 84);
}

TEST_F(TaskTest, ErrorsAreLoggedOnceAndCancellingIsSilent) {
    CancellationSource source;
    const Routine cancelled = owner->startRoutine(countEvery(waitSeconds, source.token()));
    // The failure passes through two spawned tasks and must still be logged once.
    spawn(whenAll<void>({spawn(failLater())}));
    source.cancel();
    frames();
    EXPECT_FALSE(cancelled.running());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("out of tea")));
}

TEST_F(TaskTest, ARepeatingCallKeepsItsBeatUntilItCancelsItself) {
    owner->invokeRepeating(
        [this] {
            if (++count == 3) owner->cancelInvoke();
        },
        1, 1);
    // Eight frames reach 2.4, with calls at 1.2 and 2.1. The third is due at 3.0, not one second
    // after a late call.
    frames(8, 0.3);
    EXPECT_EQ(count, 2);
    frames(2, 0.3);
    EXPECT_EQ(count, 3);
    seconds(3);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(owner->isInvoking());
}

}  // namespace
}  // namespace engine
