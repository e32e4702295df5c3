/*
 * Checks what plays or runs over time: clip sequences on an object, a skeleton figure with named
 * callbacks, and work handed between threads. The tests move engine time forward with seconds and
 * frames, then look at what the callbacks have recorded. The threading tests first wait for
 * background jobs, because those run on real threads and not on engine time.
 */
#include <thread>

#include "core/animal_tools.h"
#include "core/loom.h"
#include "core/my_animation.h"
#include "engine/anim/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/assets/xml.h"
#include "engine/base/jobs.h"
#include "hub_test.h"

namespace game {
namespace {

using testing::ElementsAre;

using MyAnimationTest = HubTest;

TEST_F(MyAnimationTest, ClipsPlayInTurnAndAMissingOneCallsBackAtOnce) {
    // Lengths come from the clip assets themselves, so the timing below still fits when a clip is
    // edited.
    const auto length = [](std::string name) {
        return assets().load<AnimationClip>("Assets/GameObj/Animaton/" + name + ".anim")->length;
    };
    const Handle<GameObject> object = GameObject::create("Piece");
    int calls = 0;
    MyAnimation::Create(object, false, [&] { ++calls; }, {"createHeroScale", "rotate120"});
    // Half a clip past the first one's end lands in the middle of the second, well away from
    // either border.
    seconds(length("createHeroScale") + length("rotate120") / 2);
    EXPECT_EQ(MyAnimation::GetAnimation(object)->playingName(), "rotate120");
    EXPECT_EQ(calls, 0);
    seconds(length("rotate120"));
    EXPECT_EQ(calls, 1);

    // No time passes before the count is checked, so the missing rotate7 must call back inside
    // Create. The run after it loses its object before its clip ends and adds no call.
    MyAnimation::Create(object, false, [&] { ++calls; }, {"rotate7", "rotate120"});
    EXPECT_EQ(calls, 2);
    MyAnimation::Create(object, false, [&] { ++calls; }, {"rotate120"});
    object->destroyNow();
    seconds(1);
    EXPECT_EQ(calls, 2);
}

class AnimalToolsTest : public EngineTest {
protected:
    AnimalToolsTest() {
        const auto rig = std::make_shared<Rig>();
        readFields(parseXml(R"(<rig pixelsPerUnit="100" origin="0 0"> <bone name="hand" at="50 0"/>
            <animation name="wave" length="1"> <event time="0.5" name="top"/> </animation> </rig>)",
                            "test.rig"),
                   *rig);
        tools->animal = object->add<SkeletonGraphic>();
        tools->animal->setRig(rig);
    }
    void wave(bool loop) {
        // An event's name keys its callback, and the animation's own name keys the one for the end
        // of a run.
        tools->showPlay("wave", loop,
                        {{"top", [this] { heard.push_back("top"); }}, {"wave", [this] { heard.push_back("end"); }}});
    }

    Handle<GameObject> object = GameObject::create("Figure");
    Handle<animalTools> tools = object->add<animalTools>();
    std::vector<std::string> heard;
};

TEST_F(AnimalToolsTest, ASingleRunHidesTheFigureAndCanBePlayedAgain) {
    for (int run = 0; run < 2; ++run) {
        wave(false);
        // The first run left the figure inactive, so showPlay has to activate it again.
        EXPECT_TRUE(object->activeSelf());
        seconds(1.1);
        EXPECT_FALSE(object->activeSelf());
    }
    EXPECT_THAT(heard, ElementsAre("top", "end", "top", "end"));
}

TEST_F(AnimalToolsTest, ALoopIsNotRestartedAndReportsOnlyItsFirstRun) {
    wave(true);
    seconds(0.7);
    // At 0.7 s "top" has been heard. A restart here would bring it a second time, half a second
    // later.
    wave(true);
    seconds(3);
    EXPECT_THAT(heard, ElementsAre("top", "end"));
    EXPECT_TRUE(object->activeSelf());

    object->setLocalScale(2);
    // The bone's 50 times the scale of 2 gives 100; an unknown bone gives the zero point.
    EXPECT_EQ(tools->getBonePoint("hand"), Vec3(100, 0, 0));
    EXPECT_EQ(tools->getBonePoint("tail"), Vec3(0));
}

using LoomTest = EngineTest;

TEST_F(LoomTest, QueuedWorkRunsOnTheMainThreadInLaterFrames) {
    std::vector<std::string> done;
    Loom::QueueOnMainThread([&] { done.push_back("delayed"); }, 0.5f);
    Loom::RunAsync([&] {
        // Pushing to done needs no lock, since the queued functions run on the main thread. The
        // throw that follows does not lose what was queued before it.
        Loom::QueueOnMainThread([&] {
            done.push_back("first");
            Loom::QueueOnMainThread([&] { done.push_back("second"); });
        });
        throw std::runtime_error("swallowed");
    });
    waitForBackgroundJobs();
    frames();
    EXPECT_THAT(done, ElementsAre("first"));
    seconds(0.6);
    EXPECT_THAT(done, ElementsAre("first", "second", "delayed"));

    Loom::Current()->setEnabled(false);
    EXPECT_EQ(Loom::Current(), nullptr);
}

TEST_F(LoomTest, ANinthJobWaitsForOneOfEightToEnd) {
    std::atomic<int> ended = 0;
    for (int job = 0; job < Loom::maxThreads; ++job) {
        Loom::RunAsync([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++ended;
        });
    }
    Loom::RunAsync([] {});
    // Holds as soon as the ninth call returns, which shows that RunAsync blocks its caller while
    // all places are taken.
    EXPECT_GE(ended, 1);
    // The jobs refer to the local counter, so they must end before it goes out of scope.
    waitForBackgroundJobs();
}

}  // namespace
}  // namespace game
