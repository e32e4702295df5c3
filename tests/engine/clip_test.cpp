/*
 * Plays clips written as XML on real objects and checks where tracks, events and states leave them
 * after frames of a chosen length. The fixture puts an Animation and a Listener on one root, so a
 * clip's events reach the listener, which can then act back on the player. Most frame times are
 * sums of powers of two, which lets positions be compared exactly. The last test turns to the
 * Animator, which moves between named states and their clips.
 */
#include "engine/anim/clip_player.h"
#include "engine/assets/template.h"
#include "engine/assets/xml.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The file name given here is the one that the tests of faulty clips look for in the error.
ClipPtr clipOf(std::string_view xml) {
    auto clip = std::make_shared<AnimationClip>();
    readFields(parseXml(xml, "test.anim"), *clip);
    return clip;
}

// Accepts only "note". Returning false for other messages lets the tests see how an event that
// nobody answers is reported.
struct Listener : Component {
    bool receive(std::string_view message, const std::string& argument) override {
        if (message != "note") return false;
        // Stored before onNote runs, because that may destroy the object this listener belongs to.
        notes.push_back(argument);
        onNote();
        return true;
    }

    std::vector<std::string> notes;
    Action<> onNote;
};

class ClipTest : public EngineTest {
protected:
    Handle<Animation> play(std::string_view xml) {
        // Reuses the player on a later call, so the new clip takes the place of the old one under
        // the same name, even while that is playing.
        const auto player = root->getOrAdd<Animation>();
        player->addClip(clipOf(xml), "clip");
        player->play("clip");
        return player;
    }

    Handle<GameObject> root = GameObject::create("Root");
    Handle<Listener> listener = root->add<Listener>();
};

TEST_F(ClipTest, DrivesChildrenAndLeavesTheLastFrameStanding) {
    // The track's path is just "Arm", though Arm lies two levels below the root. Its y has no key
    // in the track and must stay 7.
    const auto arm = GameObject::create("Arm", GameObject::create("Body", root));
    const auto sprite = arm->add<SpriteRenderer>();
    arm->setLocalPosition(Vec3(0, 7, 0));
    const auto player = play(R"(<clip>
        <track path="Arm" x="0:2 1:6" color="0:#FFFFFF 1:#FF0000" active="0:1 0.9:0"/>
        <track ease="smooth" scale="0:0 1:1"/> </clip>)");
    // The values at time 0 are applied by play() itself, before any frame.
    EXPECT_EQ(arm->localPosition(), Vec3(2, 7, 0));

    frames(1, 0.25);
    // A quarter of the way from 2 to 6 is 3, and green and blue fall to 0.75. The smooth ease
    // gives 3t² - 2t³, at t = 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_EQ(arm->localPosition(), Vec3(3, 7, 0));
    EXPECT_EQ(sprite->color, (Color{1, 0.75f, 0.75f, 1}));
    EXPECT_EQ(root->localScale(), Vec3(0.15625f, 0.15625f, 1));
    EXPECT_TRUE(arm->activeSelf());
    EXPECT_FLOAT_EQ(player->normalizedTime("clip"), 0.25f);

    // Runs to 1.15, past the end at 1, so the last keys stand and the object is switched off by
    // its key at 0.9.
    frames(3, 0.3);
    EXPECT_EQ(arm->localPosition().x, 6);
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->normalizedTime("clip"), 0);
}

TEST_F(ClipTest, UnderACanvasItMovesTheRectangleAndFadesTheGroup) {
    root->add<RectTransform>()->setSize({400, 400});
    const auto panel = GameObject::create("Panel", root);
    const auto rect = panel->add<RectTransform>();
    rect->setAnchors({1, 1}, {1, 1});
    const auto group = panel->add<CanvasGroup>();
    play(R"(<clip length="1"><track path="Panel" x="-30" width="80" alpha="0.5"/></clip>)");
    EXPECT_EQ(rect->anchoredPosition().x, -30);
    // The anchor is the parent's top right corner, 200 from its centre, and 200 - 30 = 170.
    EXPECT_EQ(panel->localPosition().x, 170);
    EXPECT_EQ(rect->size().x, 80);
    EXPECT_EQ(group->alpha, 0.5f);
}

TEST_F(ClipTest, EachEventFiresOnceARunHoweverLongTheFrame) {
    // The last event sets the length, 0.125, and the events needn't be listed in order of time.
    play(R"(<clip loop="true"><event time="0.125" name="note" argument="end"/>
                              <event time="0" name="note" argument="start"/></clip>)");
    frames(2, 0.03125);
    EXPECT_THAT(listener->notes, ElementsAre("start"));
    // Goes from 0.0625 to 0.3125, over the loop's end twice, so each crossing must give its own
    // "end" and "start".
    frames(1, 0.25);
    EXPECT_THAT(listener->notes, ElementsAre("start", "end", "start", "end", "start"));
}

TEST_F(ClipTest, AnEventMayReplaceTheClipOrDestroyTheObject) {
    const auto player = play(R"(<clip><event time="0.1" name="note"/></clip>)");
    // The clip is replaced from inside its own event, while the player is in the middle of its
    // step.
    listener->onNote = [this] { play(R"(<clip><event time="0.5" name="note"/></clip>)"); };
    frames(1, 0.2);
    EXPECT_TRUE(player->isPlaying("clip"));

    listener->onNote = [this] { root->destroyNow(); };
    // Reaches 0.8, past the new clip's event at 0.5, where the root and its player are destroyed
    // during the step.
    frames(4, 0.2);
    EXPECT_FALSE(root);
}

TEST_F(ClipTest, OnlyAnUnscaledClipRunsAtTimeScaleZero) {
    Time::setScale(0);
    play(R"(<clip><track x="0:0 1:1"/></clip>)");
    frames(2, 0.25);
    EXPECT_EQ(root->localPosition().x, 0);
    play(R"(<clip unscaled="true"><track x="0:0 1:1"/></clip>)");
    frames(2, 0.25);
    EXPECT_EQ(root->localPosition().x, 0.5f);
}

TEST_F(ClipTest, FaultsAreNamedAndTheRestPlaysOn) {
    // A missing child is reported, yet the other track still plays. An unknown clip name leaves
    // the running clip alone, so y reaches 5.
    const auto player = play(R"(<clip><track path="Tail" x="1"/><track y="0:0 0.2:5"/><event name="bark"/></clip>)");
    player->play("dance");
    frames(2, 0.2);
    EXPECT_EQ(root->localPosition().y, 5);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Tail"), HasSubstr("dance"), HasSubstr("bark")));

    EXPECT_THAT([] { clipOf("<clip>\n<track wobble='0:1 1:2'/></clip>"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("test.anim:2"), HasSubstr("wobble"))));
    EXPECT_THAT([] { clipOf("<clip loop='true'/>"); }, ThrowsMessage<Error>(HasSubstr("no length")));
}

TEST_F(ClipTest, EachPlayerStepsOnceAFrameWhileACrowdComesAndGoes) {
    // All players share this one clip, so each must keep its own time. At 40 frames of 0.25 they
    // never come near its end at 100.
    const ClipPtr walk = clipOf(R"(<clip><track x="0:0 100:100"/></clip>)");
    std::vector<Handle<GameObject>> crowd;
    std::vector<float> expected;
    for (int i = 0; i < 12; ++i) {
        crowd.push_back(GameObject::create("walker" + std::to_string(i)));
        const auto player = crowd.back()->add<Animation>();
        player->addClip(walk, "walk");
        // This is what restarts a walker when its object is switched on again.
        player->autoPlay = "walk";
        player->play("walk");
        expected.push_back(0);
    }
    for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            // A fixed pattern that looks irregular: in frame 0 it switches walkers 0, 7, 9 and 11,
            // in later frames others. Repeatable, it still adds and removes players at changing
            // places in the list.
            if ((frame * 7 + i * 5) % 11 > 2) continue;
            // Coming back starts the walk again.
            crowd[i]->setActive(!crowd[i]->activeSelf());
            if (crowd[i]->activeSelf()) expected[i] = 0;
        }
        frames(1, 0.25);
        // Idle walkers are compared too, and must stay where they stopped. One switched on just
        // now already takes this frame's step.
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            if (crowd[i]->activeSelf()) expected[i] += 0.25f;
            EXPECT_EQ(crowd[i]->localPosition().x, expected[i]) << crowd[i]->name();
        }
    }
}

TEST_F(ClipTest, AnimatorChangesStateAtItsNextStepAndHoldsTheEnd) {
    const auto object = Template::parse(R"(<object name="Chest"><Animator>
        <state name="land" clip="Assets/GameObj/Animaton/createHeroScale.anim" next="spin"/>
        <state name="spin" clip="Art/Motions/swirl.anim"/>
        <state name="swing" clip="Assets/GameObj/Animaton/rotate120.anim"/> </Animator></object>)")
                            ->instantiate();
    const auto animator = object->get<Animator>();
    frames();
    EXPECT_EQ(animator->stateName(), "land");
    seconds(0.5);
    EXPECT_EQ(animator->clipName(), "swirl");

    animator->play("swing");
    // play() only asks for the change, so the old state is still reported until the next step.
    EXPECT_EQ(animator->stateName(), "spin");
    seconds(1);
    // This state has no `next`, so its time counts on beyond 1 while the pose stays at the clip's
    // end.
    EXPECT_GT(animator->normalizedTime(), 1);
    EXPECT_EQ(object->localRotation(), -120);

    animator->setEnabled(false);
    // Asked for while disabled, the restart waits: frames pass without effect, and the first one
    // after enabling begins the clip anew.
    animator->play("swing");
    frames(3);
    EXPECT_EQ(object->localRotation(), -120);
    animator->setEnabled(true);
    frames();
    EXPECT_LT(animator->normalizedTime(), 1);

    // Switching the object off and on forgets the current state and begins at the first one.
    object->setActive(false);
    object->setActive(true);
    frames();
    EXPECT_EQ(animator->stateName(), "land");
}

}  // namespace
}  // namespace engine
