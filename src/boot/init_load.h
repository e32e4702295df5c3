// The start-up: eight steps that run behind the title screen and bring the game from an empty process to its first
// working scene. A step that fails is logged, and the next one runs.
//
// Broken content would give a blank or half-built game, so the first error that is logged while the steps run stops
// them: the steps after it do not start, and `onFault` hears the error's text, which names the file and the line.
#pragma once

#include <string>
#include <vector>

#include "boot/load_step_watch.h"
#include "boot/step_routine.h"

namespace game::InitLoad {

inline constexpr const char* kHomeMusic = "Sound/Sound_BGM.mp3";

// Starts the steps, and calls `act` after the last. A new player is led into a battle instead of `sceneName`.
// `onFault` is called once, in a later frame, if an error stops them.
void initLoad(const std::string& sceneName, engine::Action<> act = {}, engine::Action<const std::string&> onFault = {});
std::vector<StepRoutine> GetLoaders(const LoadStepWatch& watch);

// "First init": starts the game clock.
StepRoutine FristInit(LoadStepWatch watch);
// Analytics and advertisements; once a run.
StepRoutine InitSDKs(LoadStepWatch watch);
// Texts and sounds.
StepRoutine InitManagers(LoadStepWatch watch);
// The player's save.
StepRoutine InitData(LoadStepWatch watch);
// The tables, and all that needs them.
StepRoutine LoadConfig(LoadStepWatch watch);
// Asks the server for the time, and goes on without an answer after five seconds.
StepRoutine LoadServerData(LoadStepWatch watch);
// The target scene and its screens.
StepRoutine WaitPreLoadUI(LoadStepWatch watch);

void initStore();

}  // namespace game::InitLoad
