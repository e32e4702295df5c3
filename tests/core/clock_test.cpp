/*
 * Checks the game clock and the countdowns it runs. A test builds a countdown, sends it over the
 * event bus with start, lets ticks or an absence pass, and reads from expired which ones ran out
 * and in what order. A countdown is built with a number of seconds, but once started its timeValue
 * is the clock time at which it ends. Its key serves both to find it again and to name its first
 * callback.
 */
#include "core/event_bus.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ClockTest : public HubTest {
protected:
    // Notes `name` when it runs out.
    Countdown countdown(const std::string& key, int seconds, const std::string& name) {
        const auto made = std::make_shared<timeObjArg>();
        made->oneIndex = key;
        made->timeType = timeType::cd;
        made->timeValue = seconds;
        made->action.add(key, [this, name] { expired.push_back(name); });
        return made;
    }
    static Countdown start(const Countdown& countdown) {
        GEM().OnEvent(GameEventEnum::TimeThread, countdown);
        return countdown;
    }

    std::vector<std::string> expired;
};

TEST_F(ClockTest, StartsOnceAndTicksWhileTheGameIsPaused) {
    clock().starTime();
    EXPECT_EQ(now(), kNoon);
    Time::setScale(0);
    // Time scale 0 stops scaled game time, yet three ticks must add exactly 3 seconds; a second
    // ticker started by starTime would add more.
    ticks(3);
    EXPECT_EQ(now(), kNoon + 3);
}

TEST_F(ClockTest, ACountdownShowsZeroForATickAndThenRunsOutOnce) {
    // Countdowns must still be accepted after the scene's listeners are gone.
    GEM().Clear(eventType::scene);
    const Countdown egg = countdown("egg", 2, "egg");
    egg->textPro = GameObject::create("label")->add<Label>();
    egg->progImg = GameObject::create("bar")->add<Image>();
    egg->sliderMaxNum = 4;
    start(egg);
    // Text and bar are filled by the start itself, before a tick: 2 of 4 seconds is half a bar.
    EXPECT_EQ(egg->textPro->text(), "00:02");
    EXPECT_EQ(egg->progImg->fillAmount(), 0.5f);
    ticks(2);
    EXPECT_EQ(egg->textPro->text(), "00:00");
    EXPECT_THAT(expired, IsEmpty());
    // The first of these ticks runs the countdown out; the other two show that it does not fire
    // again.
    ticks(3);
    EXPECT_THAT(expired, ElementsAre("egg"));

    // An end that has already passed fires within the send, without waiting for a tick.
    start(countdown("late", -1, "late"));
    EXPECT_THAT(expired, ElementsAre("egg", "late"));
}

TEST_F(ClockTest, OnlyTheLastRegistrationOfAKeySurvives) {
    start(countdown("key", 2, "live"));
    // Lets "live" get past the frame in which it was sent. The next two share a frame, so the last
    // one has to replace both a running and a waiting countdown.
    frames();
    start(countdown("key", 2, "pending"));
    start(countdown("key", 2, "last"));
    const Countdown removed = start(countdown("other", 2, "removed"));
    frames();
    GEM().OnEvent(GameEventEnum::RemoveTimeThread, removed);
    ticks(5);
    EXPECT_THAT(expired, ElementsAre("last"));
}

TEST_F(ClockTest, AHiddenDisplayDropsItsCountdownButADestroyedOneDoesNot) {
    for (const std::string name : {"hidden", "may hide", "destroyed"}) {
        const Countdown bound = countdown(name, 2, name);
        const Handle<GameObject> display = GameObject::create(name);
        bound->text = display->add<Label>();
        bound->objCanHide = name == "may hide";
        start(bound);
        // Hiding must come after the start, since it is the running countdown that gets dropped.
        name == "destroyed" ? display->destroyNow() : display->setActive(false);
    }
    ticks(4);
    EXPECT_THAT(expired, ElementsAre("may hide", "destroyed"));
}

TEST_F(ClockTest, APausedCountdownKeepsItsTimeOverTicksAndAnAbsence) {
    const Countdown paused = start(countdown("paused", 30, "paused"));
    start(countdown("resumed", 30, "resumed"));
    clock().AddWaitTime("resumed");
    clock().AddWaitTime("paused");
    ticks(10);
    clock().RemoveWaitTime("resumed");
    engine().suspend();
    // Whole seconds count: 10 ticked and 120 of the 120.7 away make 130. "resumed" had 30 left at
    // kNoon + 10, so its end fell within the absence, while the end of "paused" moves along with
    // the clock.
    engine().resume(120.7);
    EXPECT_EQ(now(), kNoon + 130);
    ticks();
    EXPECT_THAT(expired, ElementsAre("resumed"));
    EXPECT_EQ(paused->timeValue - now(), 30);
}

TEST_F(ClockTest, CallbacksMayFailDieOrChangeTheirOwnMap) {
    const Countdown busy = countdown("busy", 0, "first");
    const Handle<GameObject> button = GameObject::create("button");
    busy->action.add("dead", {button, [this] { expired.push_back("dead"); }});
    busy->action.add("broken", [] { fail("broken"); });
    // Emptying the map while its callbacks run must not keep "last" from being called.
    busy->action.add("clearing", [&map = busy->action] { map.clear(); });
    busy->action.add("last", [this] { expired.push_back("last"); });
    button->destroyNow();
    start(busy);
    ticks(3);
    EXPECT_THAT(expired, ElementsAre("first", "last"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(now(), kNoon + 3);
}

}  // namespace
}  // namespace game
