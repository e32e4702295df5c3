#include "engine/base/jobs.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Threads of its own rather than the parallel jobs' workers: a background job may block, and must run
// even on a single core.
class ThreadPool {
public:
    ThreadPool() {
        constexpr int kThreads = 4;
        for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this](std::stop_token stop) { work(stop); });
    }
    ~ThreadPool() { wait(); }

    void add(std::function<void()> job) {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(job));
        ++unfinished_;
        changed_.notify_all();
    }

    void wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return unfinished_ == 0; });
    }

    std::vector<std::exception_ptr> takeErrors() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(errors_, {});
    }

private:
    void work(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [this] { return !queue_.empty(); })) {
            std::function<void()> job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            const std::exception_ptr error = run(std::move(job));
            lock.lock();
            if (error) errors_.push_back(error);
            --unfinished_;
            changed_.notify_all();
        }
    }

    static std::exception_ptr run(std::function<void()> job) {
        try {
            job();
            return nullptr;
        } catch (const std::exception&) {
            return std::current_exception();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::function<void()>> queue_;
    int unfinished_ = 0;
    std::vector<std::exception_ptr> errors_;
    // Last, so that the threads end before what they use does.
    std::vector<std::jthread> threads_;
};

}  // namespace

void parallelFor(int count, int batchSize, const std::function<void(int)>& job) {
    const auto runBatch = [&job](const tbb::blocked_range<int>& batch) {
        for (int index = batch.begin(); index < batch.end(); ++index) job(index);
    };
    const int batch = std::max(batchSize, 1);

    // Waking the workers takes longer than light work does, so they are called only for what is left after a while.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::microseconds(100);
    int done = 0;
    while (done < count && std::chrono::steady_clock::now() < patience) {
        const int first = std::exchange(done, done + std::min(batch, count - done));
        runBatch({first, done});
    }
    if (done < count) tbb::parallel_for(tbb::blocked_range<int>(done, count, batch), runBatch);
}

void runInBackground(std::function<void()> job) {
    global<ThreadPool>().add(std::move(job));
}

void waitForBackgroundJobs() {
    if (auto* pool = existingGlobal<ThreadPool>()) pool->wait();
}

void reportBackgroundErrors() {
    auto* pool = existingGlobal<ThreadPool>();
    if (!pool) return;
    for (const auto& error : pool->takeErrors()) contain("a background job", [&] { std::rethrow_exception(error); });
}

}  // namespace engine
