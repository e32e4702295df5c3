// The frame's clocks, in seconds. They stand still within a frame, and move only when the Engine is told that time
// has passed, so a test or a simulation runs as fast as it likes.
#pragma once

namespace engine {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    // A longer frame counts as this long for the game, so that a hitch doesn't teleport anything.
    static constexpr float kLongestFrame = 1.0f / 3;

    // The length of this frame, times the time scale.
    static float delta();
    static float unscaledDelta();
    // The sums of those since launch.
    static double now();
    static double unscaledNow();
    // Since launch, including hitches and the time that the player was away.
    static double real();
    static int frameCount();

    static float scale();
    // Takes effect from the next frame on.
    static void setScale(float scale);

private:
    friend class Engine;
    static void beginFrame(double seconds);
    static void addAbsence(double seconds);
};

}  // namespace engine
