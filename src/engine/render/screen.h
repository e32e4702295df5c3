// The surface the game is drawn on, in pixels from the bottom left. It has a size with or without a window, so
// layout comes out the same either way.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

struct FrameTiming {
    double cpuFrameTime = 0;  // Milliseconds.
    double gpuFrameTime = 0;  // Zero where the driver doesn't tell.
};

class Screen {
public:
    static constexpr int kDesignWidth = 1080;
    static constexpr int kDesignHeight = 1920;

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // The part that no notch or system bar covers.
    Rect safeArea() const;
    void setSafeInsets(int top, int bottom);

    // Changes the number of pixels the game draws. A window stretches them to fit and keeps its own size.
    void setResolution(int width, int height);

    // Draws into a buffer this much smaller than the screen, without any effect on layout or input.
    Vec2 renderScale() const { return renderScale_; }
    void setRenderScale(Vec2 scale);

    // The latest frames shown in a window, newest first; at most `count`, and none without a window.
    std::vector<FrameTiming> latestTimings(int count) const;
    void recordTiming(FrameTiming timing);

    bool cursorVisible = true;

private:
    int width_ = kDesignWidth;
    int height_ = kDesignHeight;
    int topInset_ = 0;
    int bottomInset_ = 0;
    Vec2 renderScale_{1, 1};
    std::vector<FrameTiming> timings_;
};

Screen& screen();

}  // namespace engine
