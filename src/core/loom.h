// A dispatcher between threads: any thread may queue work for the main thread, and the main thread may hand work to
// the pool. Its first use must be on the main thread, since that makes its object.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "core/prelude.h"

namespace game {

class Loom : public Component {
public:
    // Not an `Action`, which belongs to the main thread.
    using Job = std::function<void()>;

    static constexpr int maxThreads = 8;

    static void Initialize();
    // Null for good once the dispatcher has been disabled.
    static Loom* Current();

    // Runs the action in the next frame, or after so much scaled time.
    static void QueueOnMainThread(Job action, float time = 0);
    // Runs the action on the pool and swallows its errors. Blocks while `maxThreads` others are running.
    static void RunAsync(Job action);

protected:
    void update() override;
    void onDisable() override;

private:
    struct DelayedQueueItem {
        double time;
        Job action;
    };

    static void RunAction(const Job& action, std::atomic<int>& numThreads);

    std::mutex mutex_;
    std::vector<Job> _actions;
    std::vector<DelayedQueueItem> _delayed;
    std::atomic<double> now_ = 0;  // the scaled clock, for other threads to read
};

}  // namespace game
