/*
 * Checks the event bus: who hears a send, in what order, and what happens to listeners that are
 * removed, dead or of the wrong signature. The Ears write to one shared list, so its order is the
 * order of the calls. Most tests use a private bus keyed by Signal; the test for std::any
 * listeners uses the game's own bus, whose events carry declared argument types.
 */
#include "core/event_bus.h"

#include "config/conditions.h"
#include "core/prelude.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Without rules of its own, so that wrong signatures reach the bus.
enum class Signal { Ping };

// Being Trackable lets the bus notice that a listener has been destroyed and skip its address.
struct Ear : Trackable {
    Ear(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}
    void ping() { heard.push_back(name); }
    void text(const std::string& text) { heard.push_back(name + text); }

    std::string name;
    std::vector<std::string>& heard;
};

class EventBusTest : public EngineTest {
protected:
    std::vector<std::string> ping() {
        bus.OnEvent(Signal::Ping);
        // Hands out what was heard and empties the list, so each ping reports its own send alone.
        return std::exchange(heard, {});
    }

    EventController<Signal> bus;
    std::vector<std::string> heard;
    // Must stay below heard, which the Ears keep by reference.
    Ear a{"a", heard}, b{"b", heard}, c{"c", heard};
};

static_assert(EventRules<GameEventEnum>::allows<Arguments<int, Decimal>>(GameEventEnum::GameResUpdate));
// For a game event a wrong argument type is refused at compile time, so the run-time checks need
// an enum without rules.
static_assert(!EventRules<GameEventEnum>::allows<Arguments<int, int>>(GameEventEnum::GameResUpdate));

TEST_F(EventBusTest, RemovalTakesBackTheLatestSubscription) {
    for (Ear* ear : {&a, &b, &a}) bus.AddEvent(Signal::Ping, ear, &Ear::ping);
    // Removing a listener that was not added changes nothing.
    bus.RemoveEvent(Signal::Ping, &c, &Ear::ping);
    EXPECT_THAT(ping(), ElementsAre("a", "b", "a"));
    bus.RemoveEvent(Signal::Ping, &a, &Ear::ping);
    EXPECT_THAT(ping(), ElementsAre("a", "b"));
}

TEST_F(EventBusTest, AnEmptiedSceneEntryShadowsGlobalListenersUntilTheSceneEnds) {
    EXPECT_FALSE(bus.CheckEvent(Signal::Ping));
    bus.AddEvent(Signal::Ping, &a, &Ear::ping, eventType::global);
    bus.AddEvent(Signal::Ping, &b, &Ear::ping);
    // The entry stays behind, empty, and still hides the global one. Clearing the scene removes
    // the entry itself, and "a" is heard again.
    bus.RemoveEvent(Signal::Ping, &b, &Ear::ping);
    EXPECT_TRUE(bus.CheckEvent(Signal::Ping));
    EXPECT_THAT(ping(), IsEmpty());
    bus.Clear(eventType::scene);
    EXPECT_THAT(ping(), ElementsAre("a"));
}

TEST_F(EventBusTest, ChangesDuringASendApplyToTheNextOneEvenWhenADeadListenerIsDropped) {
    int warnings = 0;
    global<Log>().onMessage.add([&](LogLevel, const std::string& text) {
        warnings += text == "gateList[i].Target == null, eventName is Ping";
    });
    // Kept in a named Action because the same object is needed to remove it again, here from
    // within its own call.
    Action<> change = [&] {
        bus.RemoveEvent(Signal::Ping, change);
        bus.RemoveEvent(Signal::Ping, &b, &Ear::ping);
        bus.AddEvent(Signal::Ping, &c, &Ear::ping);
    };
    bus.AddEvent(Signal::Ping, change);
    {
        Ear dead{"dead", heard};
        bus.AddEvent(Signal::Ping, &dead, &Ear::ping);
    }
    bus.AddEvent(Signal::Ping, &b, &Ear::ping);
    // The send goes by the listeners present when it began: "b" is heard though already removed,
    // and "c" waits for the next send. The dead one is dropped on the way, so there is a single
    // warning over both sends.
    EXPECT_THAT(ping(), ElementsAre("b"));
    EXPECT_THAT(ping(), ElementsAre("c"));
    EXPECT_EQ(warnings, 1);
}

TEST_F(EventBusTest, OtherSignaturesAreRefusedOrSkipped) {
    // The first listener settles the signature of the entry. The mismatched ping is refused with a
    // logged error, while the int listener and the mismatched removal throw.
    bus.AddEvent(Signal::Ping, &a, &Ear::text);
    bus.AddEvent(Signal::Ping, &b, &Ear::ping);
    EXPECT_THAT(takeErrors(), ElementsAre("AddEvent == null, eventName is Ping"));
    EXPECT_THROW(bus.AddEvent(Signal::Ping, &b, [](int) {}), Error);
    EXPECT_THROW(bus.RemoveEvent(Signal::Ping, &a, &Ear::ping), Error);

    // A number does not fit a string listener and is skipped; the literal and the string_view are
    // converted. The bare ping afterwards is skipped as well.
    bus.OnEvent(Signal::Ping, 1);
    bus.OnEvent(Signal::Ping, "1");
    bus.OnEvent(Signal::Ping, std::string_view("2"));
    EXPECT_THAT(ping(), ElementsAre("a1", "a2"));
}

TEST_F(EventBusTest, AListenerForAnyObjectHearsARecordButNoBareSend) {
    std::vector<float> scales;
    const auto listener = [&](const std::any& request) {
        // A bare send has no record to cast, and any_cast would throw on an empty value, so such a
        // send must not reach this listener.
        scales.push_back(std::any_cast<guideDialogArgs>(request).timeScale);
    };
    GEM().AddEvent(GameEventEnum::Guide, &a, listener);
    GEM().AddEvent(GameEventEnum::NetWorkTimeResult, &a, listener);
    GEM().OnEvent(GameEventEnum::Guide, guideDialogArgs{.timeScale = 2});
    GEM().OnEvent(GameEventEnum::NetWorkTimeResult);
    EXPECT_THAT(scales, ElementsAre(2));
}

TEST_F(EventBusTest, AListenersErrorEndsTheSend) {
    bus.AddEvent(Signal::Ping, &a, [] { fail("broken"); });
    bus.AddEvent(Signal::Ping, &b, &Ear::ping);
    // The error passes through to the sender, and "b", next in line, is not called.
    EXPECT_THROW(bus.OnEvent(Signal::Ping), Error);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace game
