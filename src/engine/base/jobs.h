// Work off the main thread. A job must not touch objects, components or `global` state.
#pragma once

#include <functional>

namespace engine {

// Calls `job` for each index below `count`, in batches spread over the cores, and returns when all
// are done. An error thrown by a job comes out here.
void parallelFor(int count, int batchSize, const std::function<void(int index)>& job);

// Queues `job` for a pool thread and returns at once. The engine waits for the pool when it shuts down.
void runInBackground(std::function<void()> job);
// Blocks until the pool has nothing left to do.
void waitForBackgroundJobs();
// Logs the errors that background jobs threw. Every frame calls it, since the log is the main thread's.
void reportBackgroundErrors();

}  // namespace engine
