// One piece of asynchronous work that starts only when somebody first waits for it.
#pragma once

#include <exception>
#include <optional>

#include "battle/game.h"
#include "core/prelude.h"

namespace game {

class AsyncOperator : public Trackable {
public:
    AsyncOperator() = default;
    explicit AsyncOperator(Task<> task) : _task(std::move(task)) {}

    bool IsCompleted() const { return !_task && (!outcome_ || outcome_->done()); }

    // The work's failure goes to all who are waiting when it happens.
    Task<> CompleteAsync() {
        if (IsCompleted()) co_return;
        if (_task) start();
        const Future<std::exception_ptr> outcome = *outcome_;
        const std::exception_ptr error = co_await outcome;
        if (error) std::rethrow_exception(error);
    }

    game::Game* Game = nullptr;

private:
    void start() { outcome_ = spawn(errorOf(*std::exchange(_task, std::nullopt)), this); }

    // As a value, so that a failure in the very first step isn't also logged as one that nobody waited for.
    static Task<std::exception_ptr> errorOf(Task<> task) {
        try {
            co_await task;
        } catch (const std::exception&) {
            co_return std::current_exception();
        }
        co_return nullptr;
    }

    std::optional<Task<>> _task;
    std::optional<Future<std::exception_ptr>> outcome_;
};

}  // namespace game
