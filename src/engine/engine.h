// One run of the engine. Whoever drives it (the window's loop, a test, the playtest driver) makes one Engine and tells
// it how much time each frame took. When it ends, all objects and all globals end with it.
#pragma once

namespace engine {

class Engine {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    void frame(double seconds = kFrameSeconds);

    // The player leaves and comes back. These come in pairs, with no frame between them.
    void suspend();
    void resume(double secondsAway);
    // Tells the game that it is about to end: a pause, on which it saves, and then the quit notice. Without this
    // call the end of the Engine is like a killed process.
    void quit();

    // The game's way to ask whoever drives the engine to end the run.
    static void requestQuit();
    // The same, for a run that could not go on: the program then ends with this status instead of 0.
    static void requestExit(int status);
    static bool quitRequested();
    static int exitStatus();
};

}  // namespace engine
