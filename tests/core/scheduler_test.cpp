/*
 * Checks the static calls of DelayFunction: single delays, repeats, tweens, cooldowns and calls
 * merged within a frame. The fixture sets up the scheduler that these calls rely on, an owner to
 * tie them to, and actions that count or record. An action also serves as the key by which a
 * pending call is restarted or removed, so the tests pass the same object again. Steps last a
 * quarter of a second, which a float holds exactly, so the expected values can be worked out by
 * hand.
 */
#include "core/delay_function.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using D = DelayFunction;

class SchedulerTest : public EngineTest {
protected:
    // A quarter of a second each.
    void steps(int count) { frames(count, 0.25); }

    Handle<D> scheduler = GameObject::create("Scheduler")->add<D>();
    Handle<GameObject> owner = GameObject::create("Owner");
    int calls = 0;
    int ends = 0;
    std::vector<float> values;
    Action<> call = [this] { ++calls; };
    Action<> end = [this] { ++ends; };
    Action<float> note = [this](float value) { values.push_back(value); };
};

TEST_F(SchedulerTest, ScaledDelaysFreezeWithTheGameAndUnscaledOnesRestart) {
    Time::setScale(0);
    D::Static_RunFunctionForSeconds(end, owner, 0.5f);
    D::Static_RunFunctionForSecondsUnscaledTime(call, owner, 0.5f);
    steps(1);
    // Asking again with the same action restarts the wait: 0.5 seconds have passed after the next
    // step, but only 0.25 since this call.
    D::Static_RunFunctionForSecondsUnscaledTime(call, owner, 0.5f);
    steps(1);
    EXPECT_EQ(calls, 0);
    steps(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ends, 0);
    Time::setScale(1);
    // The scaled delay gained nothing while the scale was 0, so it needs its full two steps now.
    steps(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(SchedulerTest, CallsEndWithADestroyedOwnerButNotAnInactiveOne) {
    const Handle<GameObject> pooled = GameObject::create("Pooled");
    // `call` belongs to the owner that is destroyed and `end` to the one made inactive, so the two
    // counters tell them apart.
    for (const auto& [fun, object] : {std::pair(call, owner), std::pair(end, pooled)}) {
        D::Static_RunFunctionForSeconds(fun, object, 0.2f);
        D::Static_RunFunctionForSecondsUnscaledTime(fun, object, 0.2f);
        D::Static_RunFunctionForFixed(fun, object, 2);
        D::Static_RunFunctionInfiniteDelay(fun, object, 0.2f, false);
        D::Static_RunFunctionLoopCallBack(fun, object, 2, 0.2f, 0, {});
        D::Static_RunFunctionLoopUpdate(fun, object, 3);
    }
    owner->destroyNow();
    pooled->setActive(false);
    steps(6);
    EXPECT_EQ(calls, 0);
    // The repeat of 2 gives two calls, the update loop of 3 gives three, and the other four give
    // one each.
    EXPECT_EQ(ends, 9);
    EXPECT_FALSE(D::Static_IsRunFunctionLoopUpdate(end));
}

TEST_F(SchedulerTest, ACountedRepeatHandsOutItsIndexesAndCatchesUpOncePerFrame) {
    const Action<int> index = [this](int i) { note(static_cast<float>(i)); };
    D::Static_RunFunctionLoopCallBackIndex(index, owner, 4, 0.1f, 0.05f, end, true);
    // The calls fall due at 0.05, 0.15, 0.25 and 0.35 seconds. Three are due after this frame, but
    // only one runs per frame, so the short frames below fetch the other two.
    frames(1, 0.3);
    EXPECT_THAT(values, ElementsAre(0));
    frames(5, 0.001);
    EXPECT_THAT(values, ElementsAre(0, 1, 2));
    EXPECT_EQ(ends, 0);
    steps(2);
    EXPECT_THAT(values, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(ends, 1);
}

TEST_F(SchedulerTest, WithoutASchedulerOnlyLastCallbacksRun) {
    scheduler->destroyNow();
    D::Static_RunFunctionForSeconds(call, owner, 0);
    D::Static_RunFunctionLoopCallBack(call, owner, 3, 1, 0, end);
    D::Static_RunFunctionLoopCallBackParameter(
        call, owner, 3, 1, 0, [this](const std::any& n) { ends += std::any_cast<int>(n); }, 10);
    steps(2);
    EXPECT_EQ(calls, 0);
    // One from `end` and ten from the parameter handed to the last callback.
    EXPECT_EQ(ends, 11);
}

TEST_F(SchedulerTest, AValueTweenWaitsForItsDelayAndEndsExactly) {
    D::static_ProgressFunction(note, end, owner, 10, 20, 0.625f, 0.25f);
    // Removing the tween before its first frame does not stop it; the values below still arrive.
    D::Static_RemoveProgressFunction(note);
    steps(6);
    // The first step uses up the delay. After that, 0.25 / 0.625 is 0.4 of the way, which gives
    // 14, then 18, and the overshoot to 1.2 is cut to 20.
    EXPECT_THAT(values, ElementsAre(14, 18, 20));
    EXPECT_EQ(ends, 1);
}

TEST_F(SchedulerTest, ALoopingTweenRestartsFromTheOvershootUntilItIsRemoved) {
    D::static_ProgressFunction(note, end, owner, 0, 1, 0.625f, 0, Curve::linear(0, 0, 1, 10), true);
    steps(4);
    D::Static_RemoveProgressFunction(note);
    steps(4);
    // The curve turns progress into ten times its value. Progress runs 0.4, 0.8, 1.2, and the last
    // wraps to 0.2, so the third value is 2.
    EXPECT_THAT(values, Pointwise(FloatNear(1e-4f), {4.f, 8.f, 2.f, 6.f}));
    EXPECT_EQ(ends, 0);
}

TEST_F(SchedulerTest, DeltasAddUpToOneAndALoopTakesThemBack) {
    for (const bool loop : {false, true}) {
        D::static_DeltaFunction(note, end, owner, 0.625f, 0, {}, loop);
        steps(3);
    }
    // The single run hands out 0.4 + 0.4 + 0.2 = 1. The loop gives back the 0.8 it has handed out
    // when it wraps, so its sum returns to 0.
    EXPECT_THAT(values, Pointwise(FloatNear(1e-6f), {0.4f, 0.4f, 0.2f, 0.4f, 0.4f, -0.8f}));
    EXPECT_EQ(ends, 1);
}

TEST_F(SchedulerTest, AFinishingCallThatThrowsDoesNotStarveTheOthers) {
    // Each fails in its own words, since an error said again is not logged again.
    const auto broken = [](int which) { return Action<>([which] { fail("broken {}", which); }); };
    D::Static_RunFunctionLoopCallBack(broken(1), owner, 1, 0, 0, {});
    D::Static_RunFunctionForSecondsUnscaledTime(broken(2), owner, 0.1f);
    D::Static_RunFunctionInfiniteDelay(broken(3), owner, 0.1f, true);
    D::static_ProgressFunction({}, broken(4), owner, 0, 1, 0);
    // Added after the broken ones, so its end would be missed if one of their errors broke off the
    // frame.
    D::static_DeltaFunction(note, end, owner, 0);
    steps(8);
    EXPECT_EQ(takeErrors().size(), 4u);
    EXPECT_EQ(ends, 1);
}

TEST_F(SchedulerTest, ACallMayRemoveItselfAndThoseAfterIt) {
    const Action<> remover = [&] {
        D::Static_RemoveRunFunctionLoop(remover);
        D::Static_RemoveRunFunctionLoop(call);
        ++ends;
    };
    // The remover is added first and so runs first; it takes `call` out before its turn in that
    // same frame.
    D::Static_RunFunctionLoop(remover, owner, 0, 0);
    D::Static_RunFunctionLoop(call, owner, 0, 0);
    steps(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, CoolingAndCoalescingDropCalls) {
    for (int step = 0; step < 4; ++step) {
        D::Static_CoolDownFun(call, 0.6f);
        steps(1);
    }
    // The tries come at 0, 0.25, 0.5 and 0.75 seconds; only the first and the last are at least
    // 0.6 apart.
    EXPECT_EQ(calls, 2);

    D::Static_FrameFun(call, owner);
    // A second request for the same owner in the same frame replaces the first, so only `end`
    // runs.
    D::Static_FrameFun(end, owner);
    steps(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace game
