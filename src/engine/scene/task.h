// Work that spans frames, written as coroutines.
//
//   Task<> Door::open() {
//       co_await waitSeconds(0.5f);
//       co_await swing();                    // another task, run as a part of this one
//   }
//   startRoutine(open());                    // stops when the component's object is deactivated or destroyed
//   spawn(open(), this);                     // stops only when `this` is destroyed; gives a Future
//
// A task does nothing until it is started or awaited; it then runs to its first wait inside that call. Awaiting what
// has finished goes on at once. An error that leaves the outermost task is logged.
// A task outlives the call that made it, so it takes its parameters by value.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/handle.h"

namespace engine {

// Thrown out of a wait that was cancelled. It ends a task without a message.
class Cancelled : public Error {
public:
    Cancelled() : Error("cancelled") {}
};

// A default token is never cancelled.
class CancellationToken {
public:
    bool cancelled() const { return flag_ && *flag_; }
    bool canBeCancelled() const { return flag_ != nullptr; }
    void throwIfCancelled() const {
        if (cancelled()) throw Cancelled();
    }

private:
    friend class CancellationSource;
    std::shared_ptr<bool> flag_;
};

class CancellationSource {
public:
    CancellationSource() { token_.flag_ = std::make_shared<bool>(false); }
    void cancel() { *token_.flag_ = true; }
    const CancellationToken& token() const { return token_; }

private:
    CancellationToken token_;
};

namespace detail {
class Fiber;  // one running chain of tasks

struct TaskFrame {
    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
        template <class Frame>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Frame> self) noexcept {
            return self.promise().caller;
        }
    };
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct TaskResult {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
};

template <>
struct TaskResult<void> {
    void return_void() {}
};

// Parks a fiber at `point`; the function that it returns goes on from there, unless the fiber was stopped.
std::function<void()> park(Fiber& fiber, std::coroutine_handle<> point);

struct FutureState {
    bool done = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> waiters;

    void finish();
    // With nobody waiting, the error is logged.
    void finish(std::exception_ptr cause);
};
}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskFrame, detail::TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return frame_.done(); }
    template <class Frame>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Frame> caller) {
        frame_.promise().fiber = caller.promise().fiber;
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*frame_.promise().value);
    }

private:
    friend class detail::Fiber;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

// A result that arrives later. Any number of tasks may await it; they go on inside the call that delivers it.
// Copies share the result. A default one is a result that never arrives.
template <class T = void>
class Future {
public:
    bool done() const { return state_->done; }
    // The result, or its error thrown.
    T get() const {
        if (!done()) fail("asked for a result that has not arrived");
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    bool await_ready() const { return done(); }
    template <class Frame>
    void await_suspend(std::coroutine_handle<Frame> point) const {
        state_->waiters.push_back(detail::park(*point.promise().fiber, point));
    }
    T await_resume() const { return get(); }

protected:
    struct State : detail::FutureState, detail::TaskResult<T> {};
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The side of a Future that delivers. Only the first delivery counts.
template <class T = void>
class Promise : public Future<T> {
public:
    Future<T> future() const { return *this; }

    template <class... Value>
    void resolve(Value&&... value) const {
        if (this->done()) return;
        if constexpr (!std::is_void_v<T>) this->state_->value.emplace(std::forward<Value>(value)...);
        this->state_->finish();
    }
    void reject(std::exception_ptr error) const {
        if (!this->done()) this->state_->finish(std::move(error));
    }
};

// A started task. Dropping this doesn't stop it.
class Routine {
public:
    Routine() = default;
    // Starts `task`. It stops when `owner` dies; then, or on `stop`, `onStopped` is told.
    Routine(Task<> task, const Trackable* owner, std::function<void()> onStopped = nullptr);

    // A routine that stops itself runs on to its next wait.
    void stop();
    bool running() const;
    explicit operator bool() const { return running(); }

private:
    friend class Component;
    static Routine prepare(Task<> task, const Trackable* owner, std::function<void()> onStopped = nullptr);
    void begin() const;

    std::weak_ptr<detail::Fiber> fiber_;
};

namespace detail {
template <class T>
Task<> deliver(Task<T> task, Promise<T> promise) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            promise.resolve();
        } else {
            T result = co_await task;
            promise.resolve(std::move(result));
        }
    } catch (const std::exception&) {
        promise.reject(std::current_exception());
    }
}
}  // namespace detail

// Starts a task that runs whether or not anything is active, until it ends or its owner dies. Dying cancels its result.
template <class T>
Future<T> spawn(Task<T> task, const Trackable* owner = nullptr) {
    const Promise<T> promise;
    Routine(detail::deliver(std::move(task), promise), owner,
            [promise] { promise.reject(std::make_exception_ptr(Cancelled())); });
    return promise.future();
}

template <class T>
Task<> whenAll(std::vector<Future<T>> futures) {
    for (const Future<T>& future : futures) co_await future;
}

// What the wait functions below give, to be awaited.
class [[nodiscard]] Wait {
public:
    enum class Phase { AfterUpdates, EndOfFrame };

    // Over in a later frame than `frame`, once scaled or real time has reached `due`.
    struct Clock {
        bool realTime;
        int frame;
        double due;

        bool passed() const;
    };

    Wait(Phase phase, std::function<bool()> over, bool mayPassAtOnce, CancellationToken token);
    Wait(Clock clock, CancellationToken token);

    bool await_ready() const { return mayPassAtOnce_ && over(); }
    template <class Frame>
    void await_suspend(std::coroutine_handle<Frame> point) {
        enqueue(*point.promise().fiber, point);
    }
    void await_resume() const;

    // Also true when the wait is cancelled or its test has thrown.
    bool over() const;
    // The clock of a wait that nothing but its clock can end, so that it can be tested without reading the wait.
    std::optional<Clock> onlyClock() const { return token_.canBeCancelled() ? std::nullopt : clock_; }

private:
    void enqueue(detail::Fiber& fiber, std::coroutine_handle<> point) const;

    Phase phase_;
    std::function<bool()> over_;
    bool mayPassAtOnce_;
    CancellationToken token_;
    std::optional<Clock> clock_;
    mutable std::exception_ptr error_;
};

// These three always wait for a later frame, and don't catch up on lost time.
Wait nextFrame(CancellationToken token = {});
Wait waitSeconds(float seconds, CancellationToken token = {});
Wait waitRealSeconds(float seconds, CancellationToken token = {});
// Until scaled time next passes a multiple of the fixed step.
Wait waitFixedStep();
// Until this frame has been drawn.
Wait endOfFrame();
// Tested at once, then once a frame.
Wait waitUntil(std::function<bool()> condition, CancellationToken token = {});

}  // namespace engine
