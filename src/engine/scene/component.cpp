/*
 * Carries a component through its life: changes of the enabled state and destruction both go
 * through runDueHooks, which compares the flags with what has already run and calls what is due.
 * The world's lists are updated before onEnable and onDisable run. Routines are held here so that
 * they can be stopped together, while timed calls go to the scheduler.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() = default;

void Component::setUpdateAsleep(bool asleep) {
    world().updates_.setAsleep(*this, asleep);
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    runDueHooks();
}

void Component::runDueHooks() {
    if (!awoken_ && object_->activeInHierarchy() && !destroying_) {
        awoken_ = true;
        runHook(&Component::awake, "awake");
    }
    const bool live = enabled_ && object_->activeInHierarchy() && !destroying_;
    if (live == live_) return;
    // Stored before the hook runs: if onEnable calls setEnabled(false), the nested call finds
    // live_ true and runs onDisable, and this call has nothing left to do.
    live_ = live;
    if (live) {
        world().enlist(*this);
        runHook(&Component::onEnable, "onEnable");
    } else {
        world().delist(*this);
        runHook(&Component::onDisable, "onDisable");
    }
}

void Component::runHook(void (Component::*hook)(), const char* hookName) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        logException(fmt::format("{}::{} on {}", className_, hookName, object_->path()), error);
    }
}

void Component::runLastHooks() {
    // With the flag set first, runDueHooks can no longer wake or enable the component, only
    // disable it, and a second call returns here.
    if (std::exchange(destroying_, true)) return;
    runDueHooks();
    if (awoken_) runHook(&Component::onDestroy, "onDestroy");
    stopRoutines();
}

void Component::destroy() {
    world().atEndOfFrame({this, &Component::destroyNow});
}

void Component::destroyNow() {
    if (destroying_) return;
    runLastHooks();
    markDead();
    object_->remove(*this);
}

Routine Component::startRoutine(Task<> task) {
    if (!object_->activeInHierarchy()) {
        logWarning("{} can't start a routine: {} is inactive", className_, object_->path());
        return {};
    }
    // Swept only when full, or a component with thousands of routines would walk them all for each new one.
    if (routines_.size() == routines_.capacity()) {
        std::erase_if(routines_, [](const Routine& routine) { return !routine.running(); });
        // Eight running routines at capacity 8 make room for 16; had five finished, the three left
        // would need no new memory.
        routines_.reserve(routines_.size() * 2);
    }
    // Listed before it runs, because its first step may already deactivate the object.
    const Routine routine = routines_.emplace_back(Routine::prepare(std::move(task), this));
    routine.begin();
    return routine;
}

void Component::stopRoutines() {
    // The member list is emptied before the first stop, so a routine started meanwhile can't
    // disturb this loop.
    for (Routine& routine : std::exchange(routines_, {})) routine.stop();
}

void Component::invoke(Action<> call, float delay) {
    global<Scheduler>().addTimedCall(*this, std::move(call), delay, 0);
}

void Component::invokeRepeating(Action<> call, float delay, float interval) {
    // The negated test refuses NaN as well as zero and below.
    if (!(interval > 0)) fail("{} can't repeat a call every {} seconds", className_, interval);
    global<Scheduler>().addTimedCall(*this, std::move(call), delay, interval);
}

void Component::cancelInvoke(const Action<>& call) {
    global<Scheduler>().cancelTimedCalls(*this, call);
}

bool Component::isInvoking(const Action<>& call) const {
    return global<Scheduler>().hasTimedCall(*this, call);
}

}  // namespace engine
