/*
 * Carries jobs between threads through one `Loom` component and a global state.
 * `QueueOnMainThread` stores jobs under the mutex, and `update` takes them out and runs them on
 * the main thread. `RunAsync` goes the other way, to the background pool, and a shared counter
 * makes its callers wait while the pool is busy.
 */
#include "core/loom.h"

#include <algorithm>
#include <thread>

#include "engine/base/jobs.h"

namespace game {
namespace {

struct LoomState {
    std::atomic<bool> initialized = false;
    std::atomic<Loom*> _current = nullptr;
    std::thread::id mainThread;
    // Shared with the running jobs, which may outlast the state.
    std::shared_ptr<std::atomic<int>> numThreads = std::make_shared<std::atomic<int>>(0);
};

}  // namespace

void Loom::Initialize() {
    LoomState& state = global<LoomState>();
    if (state.initialized.exchange(true)) return;
    state.mainThread = std::this_thread::get_id();
    const Handle<GameObject> holder = GameObject::create("Loom");
    holder->keepAcrossScenes();
    const Handle<Loom> loom = holder->add<Loom>();
    loom->now_ = Time::now();
    // Published after `now_` is set, so a thread that gets the pointer doesn't read the initial 0.
    state._current = loom.get();
}

Loom* Loom::Current() {
    Initialize();
    return global<LoomState>()._current;
}

void Loom::QueueOnMainThread(Job action, float time) {
    Loom* loom = Current();
    if (!loom) return;
    const std::scoped_lock lock(loom->mutex_);
    if (time == 0) return loom->_actions.push_back(std::move(action));
    const bool onMainThread = std::this_thread::get_id() == global<LoomState>().mainThread;
    // Other threads use the clock that `update` last stored: with `now_` at 12.5 and a delay of 2,
    // the job is due at 14.5.
    loom->_delayed.push_back({(onMainThread ? Time::now() : loom->now_.load()) + time, std::move(action)});
}

void Loom::RunAsync(Job action) {
    Initialize();
    const auto numThreads = global<LoomState>().numThreads;
    while (*numThreads >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++*numThreads;
    runInBackground([action = std::move(action), numThreads] { RunAction(action, *numThreads); });
}

void Loom::RunAction(const Job& action, std::atomic<int>& numThreads) {
    try {
        action();
    } catch (...) {
        // Nobody waits for the action, so there is nobody to tell.
    }
    // Also reached after a throw; otherwise eight failed jobs would block `RunAsync` for good.
    --numThreads;
}

// The actions run outside the lock, so they may queue more.
void Loom::update() {
    now_ = Time::now();
    std::unique_lock lock(mutex_);
    // Empties the queue in one step, so a job queued by one of these actions waits for the next
    // update.
    const std::vector<Job> _currentActions = std::exchange(_actions, {});
    lock.unlock();
    for (const Job& action : _currentActions) contain("a queued action", action);

    std::vector<DelayedQueueItem> _currentDelayed;
    lock.lock();
    // At 10.0 an item due at 9.8 runs now, while one due at 10.4 goes back into the queue.
    for (DelayedQueueItem& item : std::exchange(_delayed, {})) {
        (item.time <= now_ ? _currentDelayed : _delayed).push_back(std::move(item));
    }
    lock.unlock();
    for (const DelayedQueueItem& item : _currentDelayed) contain("a delayed action", item.action);
}

void Loom::onDisable() {
    LoomState& state = global<LoomState>();
    // `initialized` stays true, so no later call makes a new dispatcher.
    if (state._current == this) state._current = nullptr;
}

}  // namespace game
