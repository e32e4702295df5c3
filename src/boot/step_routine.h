// One step of a loading sequence: a coroutine that is advanced once a frame and yields its own progress, 0 to 1.
//
//   StepRoutine fetch() {
//       while (!done()) co_yield share();
//       co_yield 1;
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace game {

class [[nodiscard]] StepRoutine {
public:
    struct promise_type {
        float progress = 0;
        std::exception_ptr error;

        StepRoutine get_return_object() { return StepRoutine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(float value) {
            progress = value;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    StepRoutine(StepRoutine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~StepRoutine() {
        if (frame_) frame_.destroy();
    }

    // Runs to the next yield; false once the step has ended. An error leaves this call and ends the step.
    bool advance() {
        if (frame_.done()) return false;
        frame_.resume();
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        return !frame_.done();
    }

    float current() const { return frame_.promise().progress; }

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit StepRoutine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace game
