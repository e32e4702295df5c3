#include "engine/scene/task.h"

#include <algorithm>
#include <cmath>

#include "engine/base/cache.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// How many fibers or waits ahead a pass over them asks for their memory.
constexpr std::size_t kLookAhead = 4;

// Sixty frames of 1/60 s make a second, whichever way their sum was rounded.
constexpr double kClockSlack = 1e-5;

void reportTaskError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        // Asked for, so not worth a message.
    } catch (const std::exception& cause) {
        logException("task", cause);
    }
}

Wait waitOnClock(bool realTime, double due, CancellationToken token) {
    return {{.realTime = realTime, .frame = Time::frameCount(), .due = due}, std::move(token)};
}

}  // namespace

class detail::Fiber : public std::enable_shared_from_this<Fiber> {
public:
    Fiber(Task<> task, const Trackable* owner, std::function<void()> onStopped)
        : root_(std::move(task)), point_(root_->frame_), onStopped_(std::move(onStopped)) {
        root_->frame_.promise().fiber = this;
        if (owner) owner_ = owner->life();
    }

    bool running() const { return root_ && !stopped_ && !owner_.ended(); }
    void parkAt(std::coroutine_handle<> point) { point_ = point; }

    void resume() {
        if (!running()) return stop();
        const auto self = shared_from_this();
        executing_ = true;
        point_.resume();
        executing_ = false;
        if (root_->frame_.done()) return finish();
        if (stopped_) stop();
    }

    // The frames of a fiber that is executing can't be destroyed under it; `resume` does that at its next wait.
    void stop() {
        if (!std::exchange(stopped_, true)) noteEnded();
        if (executing_ || !root_) return;
        const auto onStopped = std::move(onStopped_);
        abandon();
        if (onStopped) onStopped();
    }

    void abandon() {
        const auto frames = std::exchange(root_, std::nullopt);
        onStopped_ = nullptr;
    }

private:
    void noteEnded() const {
        if (Scheduler* scheduler = existingGlobal<Scheduler>()) scheduler->noteEnded(*this);
    }

    void finish() {
        const std::exception_ptr error = root_->frame_.promise().error;
        abandon();
        noteEnded();
        if (error) reportTaskError(error);
    }

    std::optional<Task<>> root_;
    std::coroutine_handle<> point_;
    std::function<void()> onStopped_;
    Life owner_;
    bool executing_ = false;
    bool stopped_ = false;
};

std::function<void()> detail::park(Fiber& fiber, std::coroutine_handle<> point) {
    fiber.parkAt(point);
    return [weak = fiber.weak_from_this()] {
        if (const auto parked = weak.lock()) parked->resume();
    };
}

void detail::FutureState::finish() {
    done = true;
    // A waiter may drop the last reference to this state.
    for (const auto& waiter : std::exchange(waiters, {})) waiter();
}

void detail::FutureState::finish(std::exception_ptr cause) {
    error = std::move(cause);
    if (waiters.empty()) reportTaskError(error);
    finish();
}

Routine::Routine(Task<> task, const Trackable* owner, std::function<void()> onStopped)
    : Routine(prepare(std::move(task), owner, std::move(onStopped))) {
    begin();
}

Routine Routine::prepare(Task<> task, const Trackable* owner, std::function<void()> onStopped) {
    const auto fiber = std::make_shared<detail::Fiber>(std::move(task), owner, std::move(onStopped));
    global<Scheduler>().add(fiber);
    Routine routine;
    routine.fiber_ = fiber;
    return routine;
}

void Routine::begin() const {
    fiber_.lock()->resume();
}

void Routine::stop() {
    if (const auto fiber = fiber_.lock()) fiber->stop();
}

bool Routine::running() const {
    const auto fiber = fiber_.lock();
    return fiber && fiber->running();
}

Wait::Wait(Phase phase, std::function<bool()> over, bool mayPassAtOnce, CancellationToken token)
    : phase_(phase), over_(std::move(over)), mayPassAtOnce_(mayPassAtOnce), token_(std::move(token)) {}

// The test is small enough for the function to hold it in place: a crowd of waits then costs no reads from the heap.
Wait::Wait(Clock clock, CancellationToken token)
    : Wait(
          Phase::AfterUpdates, [clock] { return clock.passed(); }, false, std::move(token)) {
    clock_ = clock;
}

bool Wait::Clock::passed() const {
    return Time::frameCount() > frame && (realTime ? Time::real() : Time::now()) + kClockSlack >= due;
}

bool Wait::over() const {
    try {
        return token_.cancelled() || over_();
    } catch (const std::exception&) {
        error_ = std::current_exception();
        return true;
    }
}

void Wait::await_resume() const {
    if (error_) std::rethrow_exception(error_);
    token_.throwIfCancelled();
}

void Wait::enqueue(detail::Fiber& fiber, std::coroutine_handle<> point) const {
    fiber.parkAt(point);
    global<Scheduler>().addWait(phase_, fiber, *this);
}

Wait nextFrame(CancellationToken token) {
    return waitSeconds(0, std::move(token));
}

Wait waitSeconds(float seconds, CancellationToken token) {
    return waitOnClock(false, Time::now() + seconds, std::move(token));
}

Wait waitRealSeconds(float seconds, CancellationToken token) {
    return waitOnClock(true, Time::real() + seconds, std::move(token));
}

Wait waitFixedStep() {
    const double stepsDone = std::floor((Time::now() + kClockSlack) / Time::kFixedStep);
    return waitOnClock(false, (stepsDone + 1) * Time::kFixedStep, {});
}

Wait endOfFrame() {
    return {Wait::Phase::EndOfFrame, [] { return true; }, false, {}};
}

Wait waitUntil(std::function<bool()> condition, CancellationToken token) {
    return {Wait::Phase::AfterUpdates, std::move(condition), true, std::move(token)};
}

Scheduler::~Scheduler() {
    abandonAll();
}

void Scheduler::addWait(Wait::Phase phase, detail::Fiber& fiber, const Wait& wait) {
    waiting_[static_cast<int>(phase)].push_back({fiber.shared_from_this(), &wait, wait.onlyClock()});
}

void Scheduler::resume(Wait::Phase phase) {
    // Waits that begin during this pass line up for the next one.
    auto& queue = waiting_[static_cast<int>(phase)];
    std::vector<Waiting> passing = std::exchange(queue, std::move(spare_));
    queue.clear();
    // A wait on the clock alone stays in line untouched until its time has come. Any other reads its fiber and its
    // test, and they lie apart in memory: ask for those a few waits on.
    const auto untouched = [](const Waiting& waiting) { return waiting.clock && !waiting.clock->passed(); };
    for (std::size_t i = 0; i < passing.size(); ++i) {
        if (i + kLookAhead < passing.size() && !untouched(passing[i + kLookAhead])) {
            prefetch(passing[i + kLookAhead].fiber.get());
            prefetch(passing[i + kLookAhead].wait);
        }
        Waiting& waiting = passing[i];
        if (untouched(waiting)) {
            queue.push_back(std::move(waiting));
            continue;
        }
        if (!waiting.fiber->running()) continue;
        if (waiting.wait->over()) {
            waiting.fiber->resume();
        } else {
            queue.push_back(std::move(waiting));
        }
    }
    passing.clear();
    spare_ = std::move(passing);
}

void Scheduler::addTimedCall(const Trackable& owner, Action<> call, float delay, float interval) {
    timedCalls_.push_back({owner.life(), std::move(call), Time::now() + delay, interval});
}

void Scheduler::cancelTimedCalls(const Trackable& owner, const Action<>& call) {
    for (TimedCall& timed : timedCalls_) {
        if (timed.matches(owner, call)) timed.call = nullptr;
    }
}

bool Scheduler::hasTimedCall(const Trackable& owner, const Action<>& call) const {
    return std::ranges::any_of(timedCalls_, [&](const TimedCall& timed) { return timed.matches(owner, call); });
}

void Scheduler::runTimedCalls() {
    for (std::size_t i = 0, count = timedCalls_.size(); i < count; ++i) {
        TimedCall& timed = timedCalls_[i];
        if (!timed.owner.alive() || Time::now() + kClockSlack < timed.due) continue;
        const Action<> call = timed.interval > 0 ? timed.call : std::exchange(timed.call, nullptr);
        timed.due += timed.interval;
        contain("timed call", call);
    }
    std::erase_if(timedCalls_, [](const TimedCall& timed) { return !timed.owner.alive() || !timed.call; });
}

void Scheduler::sweep() {
    // A fiber stops running when it is stopped, when it finishes, or when its owner dies. While nothing has died, the
    // fibers that have ended say so themselves, and only they need to go.
    if (Trackable::deaths() == deathsSwept_) {
        if (ended_.empty()) return;
        std::ranges::sort(ended_);
        std::erase_if(fibers_, [&](const auto& fiber) {
            return std::ranges::binary_search(ended_, fiber.get()) && !fiber->running();
        });
        ended_.clear();
        return;
    }
    // Stopping a fiber wakes those that await it, and they may start others.
    for (std::size_t i = 0; i < fibers_.size(); ++i) {
        if (i + kLookAhead < fibers_.size()) prefetch(fibers_[i + kLookAhead].get());
        if (!fibers_[i]->running()) fibers_[i]->stop();
    }
    std::erase_if(fibers_, [](const auto& fiber) { return !fiber->running(); });
    ended_.clear();
    deathsSwept_ = Trackable::deaths();
}

void Scheduler::abandonAll() {
    for (const auto& fiber : std::exchange(fibers_, {})) fiber->abandon();
}

}  // namespace engine
