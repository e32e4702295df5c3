// Conditions that wait for a tree event.
#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/behavior/behavior_tree.h"

namespace engine {

// Succeeds once an event that it accepts has arrived. It listens from its start until it has reported one, also while
// it isn't running, so a tree that asks every now and then misses nothing in between.
template <class Base = TreeConditional>
class EventConditional : public Base {
protected:
    virtual std::string eventToHear() const = 0;
    virtual bool accept(const TreeEvent& event) = 0;

    void onStart() override {
        if (std::exchange(registered, true)) return;
        heard_ = eventToHear();
        this->tree().registerEvent(heard_, receiver());
    }
    TaskStatus tick() override { return successIf(eventReceived); }
    void onEnd() override {
        if (eventReceived) stopListening();
    }
    void onTreeComplete() override { stopListening(); }

private:
    Action<const TreeEvent&> receiver() { return {this, &EventConditional::receive}; }
    // Arguments that don't fit are this task's error: the sender, often an enemy halfway through dying, must go on.
    void receive(const TreeEvent& event) {
        contain(this->place(), [&] { eventReceived |= accept(event); });
    }
    void stopListening() {
        eventReceived = false;
        if (std::exchange(registered, false)) this->tree().unregisterEvent(heard_, receiver());
    }

    std::string heard_;
    bool eventReceived = false;
    bool registered = false;
};

// Accepts every event of its name, and can store the arguments.
class HasReceivedEvent : public EventConditional<> {
protected:
    SharedString eventName{this, "eventName"};
    AnyField storedValue1{this, "storedValue1"};
    AnyField storedValue2{this, "storedValue2"};
    AnyField storedValue3{this, "storedValue3"};

    std::string eventToHear() const override { return *eventName; }
    bool accept(const TreeEvent& event) override {
        storedValue1.set(event[0]);
        storedValue2.set(event[1]);
        storedValue3.set(event[2]);
        return true;
    }
};

}  // namespace engine
