/*
 * Measures the frame rate over short spans and narrows the screen after repeated low results.
 * `InitSolutions` must run first, since the presets come from the width at that time.
 */
#include "devtools/dynamic_resolution.h"

#include "core/static_data.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace game {
namespace {

// Low measurements in a row.
constexpr int kLowsBeforeFirstStep = 5;
constexpr int kLowsBetweenSteps = 3;

}  // namespace

void DynamicResolution::fields(Fields& f) {
    f("showTime", showTime);
    f("lowestFps", lowestFps);
}

void DynamicResolution::InitSolutions() {
    const int width = screen().width();
    for (int i = 0; i < kSteps; ++i) {
        // A width of 1000 gives 900, 800 and 700. The scale beside each is the share taken away:
        // 0.1, 0.2 and 0.3.
        resolutionWidths[i] = width - toInt(static_cast<float>(width * (i + 1)) * 0.1f);
        resolutionScale[i] = static_cast<float>(i + 1) * 0.1f;
    }
}

// Real time, or a battle at double speed would look like half the frame rate.
void DynamicResolution::update() {
    ++count;
    deltaTime += Time::unscaledDelta();
    if (deltaTime < showTime) return;
    // Both counters restart as they are read, so each measurement stands alone.
    SetResolutionReduce(static_cast<float>(std::exchange(count, 0)) / std::exchange(deltaTime, 0.0f));
}

void DynamicResolution::SetResolutionReduce(float fps) {
    // One good measurement clears the row.
    lowMeasurements_ = fps < static_cast<float>(lowestFps) ? lowMeasurements_ + 1 : 0;
    if (lowMeasurements_ < kLowsBeforeFirstStep) return;
    // The fifth low leaves 2, so three more lows bring the next step.
    lowMeasurements_ -= kLowsBetweenSteps;

    const int width = screen().width(), height = screen().height();
    // The presets descend, so the first narrower one is the next step; at the last preset nothing
    // is found.
    const auto narrower = std::ranges::find_if(resolutionWidths, [&](int preset) { return preset < width; });
    if (narrower == resolutionWidths.end()) return;
    StaticData::Instance().ResolutionScale = resolutionScale[narrower - resolutionWidths.begin()];
    screen().setResolution(*narrower, *narrower * height / width);
    logInfo("由于帧率太低，强制降低分辨率 目标分辨率为：{} {}  当前分辨率：{} {}", screen().width(), screen().height(),
            width, height);
}

}  // namespace game
