/*
 * Holds the size, insets, render scale and recent frame timings of the one global screen, and
 * refuses sizes and scales that can't be drawn.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/global.h"

namespace engine {

namespace {
constexpr int kLargestSide = 8192;
constexpr std::size_t kTimingsKept = 4;
}  // namespace

Rect Screen::safeArea() const {
    // At 1080 x 1920 with insets of 100 above and 50 below, this spans y from 50 to 1820.
    return Rect::between(Vec2(0, bottomInset_), Vec2(width_, height_ - topInset_));
}

void Screen::setSafeInsets(int top, int bottom) {
    topInset_ = top;
    bottomInset_ = bottom;
}

void Screen::setResolution(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        fail("{} x {} is no size for a screen", width, height);
    }
    width_ = width;
    height_ = height;
}

void Screen::setRenderScale(Vec2 scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale.x > 0 && scale.y > 0)) fail("a render scale must be above zero, not {} x {}", scale.x, scale.y);
    // Each axis is capped at 1.
    renderScale_ = glm::min(scale, Vec2(1));
}

std::vector<FrameTiming> Screen::latestTimings(int count) const {
    return {timings_.begin(), timings_.begin() + std::clamp(count, 0, static_cast<int>(timings_.size()))};
}

void Screen::recordTiming(FrameTiming timing) {
    // The newest is at the front, so the last one is the oldest.
    if (timings_.size() == kTimingsKept) timings_.pop_back();
    timings_.insert(timings_.begin(), timing);
}

Screen& screen() {
    return global<Screen>();
}

}  // namespace engine
