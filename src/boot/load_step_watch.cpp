/*
 * Holds one State per sequence, shared by the watch, its copies and its steps. A step notes the
 * elapsed time when it is made and reports the difference when it is destroyed.
 */
#include "boot/load_step_watch.h"

#include <optional>

#include "boot/load_manager.h"

namespace game {

struct LoadStepWatch::State {
    Callback callback;
    double started = Time::real();
    std::optional<double> stopped;
    // A step that is dropped because the run itself is ending has nobody left to report to.
    Life run = LoadManager::Instance().life();

    std::int64_t elapsed() const {
        return static_cast<std::int64_t>((stopped.value_or(Time::real()) - started) * 1000);
    }
};

// startTime is read through `watch`, so `watch` must stay declared before it.
LoadStepWatch::WatchStep::WatchStep(std::shared_ptr<State> owner, std::string name)
    : watch(std::move(owner)), stepName(std::move(name)), startTime(watch->elapsed()) {}

LoadStepWatch::WatchStep::~WatchStep() {
    if (!watch->run.alive()) return;
    const std::int64_t now = watch->elapsed();
    // Contained, because an exception that leaves a destructor ends the program.
    contain(stepName, [&] { watch->callback(stepName, now, now - startTime); });
}

LoadStepWatch::LoadStepWatch(Callback callback) : state_(std::make_shared<State>(State{std::move(callback)})) {}

std::int64_t LoadStepWatch::ElapsedMilliseconds() const {
    return state_->elapsed();
}

// Only the first stop counts; from then on elapsed() stands still, also for steps still open.
void LoadStepWatch::watchStop() const {
    if (!state_->stopped) state_->stopped = Time::real();
}

}  // namespace game
