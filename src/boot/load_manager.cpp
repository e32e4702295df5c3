/*
 * Advances the sequence on top of the stack once per update and sends an event when its progress
 * has changed. Each processor turns its step index and the step's own progress into one value from
 * 0 to 1.
 */
#include "boot/load_manager.h"

#include "core/event_bus.h"

namespace game {

bool LoadManager::LoadProcessor::advance() {
    if (index >= loaders.size()) return false;
    float stepProgress = 0;
    if (loaders[index].advance())
        stepProgress = loaders[index].current();
    else
        ++index;
    // With four steps, the second one at 0.5 gives 0.25 * (0.5 + 1) = 0.375. When it ends, the
    // index becomes 2 and the step's share 0, which gives 0.5.
    currentProgValue = 1.0f / static_cast<float>(loaders.size()) * (stepProgress + static_cast<float>(index));
    if (index == loaders.size()) OnFinishCallBack();
    return index < loaders.size();
}

void LoadManager::LoadProcessor::reset() {
    index = 0;
    currentProgValue = 0;
}

LoadManager::LoadProcessor& LoadManager::CreateLoadProcess(std::vector<StepRoutine> routines) {
    return *_processors.emplace_back(std::make_shared<LoadProcessor>(std::move(routines)));
}

LoadManager::LoadProcessor& LoadManager::CreateLoadProcess(StepRoutine routine) {
    std::vector<StepRoutine> routines;
    routines.push_back(std::move(routine));
    return CreateLoadProcess(std::move(routines));
}

void LoadManager::SetInfo(const std::string& info) {
    GEM().OnEvent(GameEventEnum::LoadInfoUpdated, info);
}

void LoadManager::update() {
    if (_processors.empty()) return;
    // The advance may push another sequence, so this one need not be on top afterwards.
    const std::shared_ptr<LoadProcessor> processor = _processors.back();
    if (!processor->advance()) std::erase(_processors, processor);
    // The local pointer keeps an ended processor alive, so its last value is still published after
    // the erase.
    if (processor->current() == progValue) return;
    progValue = processor->current();
    GEM().OnEvent(GameEventEnum::LoadProgValueUpdated, progValue);
}

}  // namespace game
