// The start-up: eight steps that run behind the title screen and bring the game from an empty process to its first
// working scene.
//
// Broken content would give a blank or half-built game, so what the start-up can't do without stops it: an error of a
// step, a table that can't be read, a template that can't be made. The error is logged as any other. The steps after it
// do not start, and `onFault` hears the error's text, which names the file and the line. What the game can do without,
// such as a picture, is only logged, as it is later on.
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

// Stops the running start-up at this error. Once it has stopped or ended, this does nothing.
void stopAt(const std::string& error);

}  // namespace game::InitLoad
