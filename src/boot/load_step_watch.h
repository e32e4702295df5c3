// Times a loading sequence and each of its steps. Copies share one stopwatch.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/delegate.h"

namespace game {

class LoadStepWatch {
    struct State;

public:
    // The step's name, the milliseconds since the sequence began, and those spent in the step.
    using Callback = engine::Action<const std::string&, std::int64_t, std::int64_t>;

    // Reports its step when it goes out of scope, also after an error.
    class [[nodiscard]] WatchStep {
    public:
        WatchStep(const WatchStep&) = delete;
        WatchStep& operator=(const WatchStep&) = delete;
        ~WatchStep();

    private:
        friend class LoadStepWatch;
        WatchStep(std::shared_ptr<State> owner, std::string name);

        std::shared_ptr<State> watch;
        std::string stepName;
        std::int64_t startTime;
    };

    explicit LoadStepWatch(Callback callback = {});

    WatchStep NewStep(std::string name) const { return {state_, std::move(name)}; }
    std::int64_t ElapsedMilliseconds() const;
    void watchStop() const;

private:
    std::shared_ptr<State> state_;
};

}  // namespace game
