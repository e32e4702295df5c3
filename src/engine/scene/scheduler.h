// Keeps the running tasks and the timed calls, and wakes them at their places in the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/scene/task.h"

namespace engine {

class Scheduler {
public:
    ~Scheduler();

    void add(std::shared_ptr<detail::Fiber> fiber) { fibers_.push_back(std::move(fiber)); }
    // `wait` lives in the fiber's frame.
    void addWait(Wait::Phase phase, detail::Fiber& fiber, const Wait& wait);
    void resume(Wait::Phase phase);

    // With an interval of 0 the call is made once.
    void addTimedCall(const Trackable& owner, Action<> call, float delay, float interval);
    // All of the owner's calls when `call` is empty.
    void cancelTimedCalls(const Trackable& owner, const Action<>& call);
    bool hasTimedCall(const Trackable& owner, const Action<>& call) const;
    void runTimedCalls();

    // Ends the tasks whose owners have died, before the owners' memory is freed, and lets go of those that have ended.
    void sweep();
    // The fiber has been stopped or has finished.
    void noteEnded(const detail::Fiber& fiber) { ended_.push_back(&fiber); }
    // Drops every task without telling anyone.
    void abandonAll();

private:
    // A wait whose fiber has stopped is dropped when it is next tested: for a wait on the clock alone, once its time
    // has come. Its frames have gone with the fiber's stop, so neither the wait nor its fiber is read before then.
    struct Waiting {
        std::shared_ptr<detail::Fiber> fiber;
        const Wait* wait;
        std::optional<Wait::Clock> clock;
    };
    struct TimedCall {
        Life owner;
        Action<> call;
        double due;
        float interval;

        bool matches(const Trackable& by, const Action<>& wanted) const {
            return call && owner == by.life() && (!wanted || call == wanted);
        }
    };

    std::vector<std::shared_ptr<detail::Fiber>> fibers_;
    std::vector<Waiting> waiting_[2];
    // Room for a pass's waits, kept from one frame to the next.
    std::vector<Waiting> spare_;
    std::vector<TimedCall> timedCalls_;
    // Those that have ended since the last sweep, and how many things had died by then.
    std::vector<const detail::Fiber*> ended_;
    std::uint64_t deathsSwept_ = 0;
};

}  // namespace engine
