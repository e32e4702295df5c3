/*
 * Runs tweens through fixed quarter-second frames and compares where they have brought an object.
 * A test starts tweens on the fixture's object, `track()` runs the frames and collects x, and
 * callbacks made by `note()` fill `notes`, which shows what ran and in what order. Tweens are
 * stopped through the object they act on, so the tests keep no handles to them.
 */
#include "engine/anim/tween.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class TweenTest : public EngineTest {
protected:
    // The object's x after each of `count` quarter seconds.
    std::vector<float> track(int count) {
        std::vector<float> xs;
        for (int i = 0; i < count; ++i) {
            frames(1, 0.25);
            xs.push_back(object->localPosition().x);
        }
        return xs;
    }
    Tween moveTo(float x, float time) { return tweenLocalMoveX(object, x, time).ease(Ease::Linear); }
    Action<> note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    Handle<GameObject> object = GameObject::create("mover");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, SettingsShapeTheWay) {
    // Rows start from x = 2. The first keeps the default ease, which has covered three quarters of
    // the way after half the time: 2 + 0.75 * 4 = 5. With `speedBased()` the 4 means units per
    // second, so x gains 1 in a frame. The endless loop shows its start, 2, at the moment it
    // wraps, not its end, 6.
    const std::vector<std::pair<std::function<void()>, std::vector<float>>> cases{
        {[&] { tweenLocalMoveX(object, 6, 0.5f); }, {5, 6, 6, 6}},
        {[&] { moveTo(6, 0.5f).delay(0.25f); }, {2, 4, 6, 6}},
        {[&] { moveTo(6, 0.5f).relative(); }, {5, 8, 8, 8}},
        {[&] { moveTo(6, 0.5f).from(); }, {4, 2, 2, 2}},
        {[&] { moveTo(5, 4).speedBased(); }, {3, 4, 5, 5}},
        {[&] { moveTo(6, 0.5f).loops(2, LoopType::Yoyo); }, {4, 6, 4, 2}},
        {[&] { moveTo(6, 0.5f).loops(2, LoopType::Incremental); }, {4, 6, 8, 10}},
        {[&] { moveTo(6, 0.5f).loops(-1); }, {4, 2, 4, 2}},
        {[&] {
             tweenPath(object, {{4, 0, 0}, {4, 2, 0}}, 1).ease(Ease::Linear);
         },
         {3, 4, 4, 4}},
        {[&] { sequence(object.get()).append(moveTo(4, 0.25f)).appendInterval(0.25f).append(moveTo(0, 0.5f)); },
         {4, 4, 2, 0}},
    };
    for (const auto& [start, expected] : cases) {
        object->setLocalPosition(Vec2(2, 0));
        start();
        EXPECT_EQ(track(4), expected);
        killTweens(object.get());
    }
}

TEST_F(TweenTest, EveryEaseIsContinuousAtItsEndsAndInTheMiddle) {
    for (int number = 1; number <= static_cast<int>(Ease::InOutBounce); ++number) {
        const auto ease = static_cast<Ease>(number);
        // Even a quarter circle, vertical at this end, rises only about 0.0045 within 1e-5, so a
        // tolerance of 0.01 passes steep curves and still catches a jump.
        EXPECT_NEAR(eased(ease, 1e-5f), 0, 0.01f) << number;
        EXPECT_NEAR(eased(ease, 1 - 1e-5f), 1, 0.01f) << number;
        EXPECT_NEAR(eased(ease, 0.5f - 1e-5f), eased(ease, 0.5f), 0.01f) << number;
    }
    EXPECT_GT(eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, KillingNeverCompletesAndNoLengthStillDoes) {
    // Scaled time stands still, so the move to 4 stays at 0 until the unscaled tween, finished
    // after two frames, kills it from its own callback.
    Time::setScale(0);
    moveTo(0, 0).onComplete(note("instant"));
    moveTo(4, 1).onComplete(note("never")).onKill(note("killed"));
    tweenScale(object, 2, 0.5f).unscaled().onComplete([&] { killTweens(object.get()); });
    EXPECT_THAT(track(3), ElementsAre(0, 0, 0));
    EXPECT_THAT(notes, ElementsAre("instant", "killed"));
    EXPECT_THAT(object->localScale().x, FloatEq(2));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderAcrossALongFrameAndDiesWithItsOwner) {
    sequence(object.get())
        .appendCallback(note("first"))
        .append(moveTo(1, 0.1f).onComplete(note("moved")))
        .appendCallback(note("then"))
        .appendCallback([&] { object->destroyNow(); })
        .appendCallback(note("never"));
    // The move needs 0.1 s of a 0.25 s frame, so the steps after it must not wait for frames of
    // their own. Destroying the owner inside a callback has to stop the sequence before its next
    // step.
    frames(2, 0.25);
    EXPECT_THAT(notes, ElementsAre("first", "moved", "then"));
}

}  // namespace
}  // namespace engine
