/*
 * Reads the frame times and the rendered size in each update, and draws them with two buttons that
 * change the render scale. The scale asked for lives in `m_widthScale` and `m_heightScale`; the
 * buttons move it within its limits and pass it to the screen, whose own scale is read back for
 * the resolution and the label. `awake` hands `OnGUI` to the debug GUI.
 */
#include "devtools/render_scale_overlay.h"

#include "engine/base/format.h"
#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace game {

void DynamicResolutionTest::fields(Fields& f) {
    f("maxResolutionWidthScale", maxResolutionWidthScale);
    f("maxResolutionHeightScale", maxResolutionHeightScale);
    f("minResolutionWidthScale", minResolutionWidthScale);
    f("minResolutionHeightScale", minResolutionHeightScale);
    f("scaleWidthIncrement", scaleWidthIncrement);
    f("scaleHeightIncrement", scaleHeightIncrement);
}

void DynamicResolutionTest::awake() {
    readResolution();
    debugGui().add(*this, {this, &DynamicResolutionTest::OnGUI});
}

void DynamicResolutionTest::update() {
    readFrameTimes();
    readResolution();
}

void DynamicResolutionTest::readFrameTimes() {
    constexpr int kTimingsNeeded = 2;
    // The first two frames leave here; the third is the first to ask for timings.
    if (++m_frameCount <= kTimingsNeeded) return;
    const std::vector<FrameTiming> frameTimings = screen().latestTimings(kTimingsNeeded);
    // With too few timings, the times read before stay on show.
    if (frameTimings.size() < kTimingsNeeded) {
        return logInfo("Skipping frame {0}, didn't get enough frame timings.", m_frameCount);
    }
    m_gpuFrameTime = frameTimings.front().gpuFrameTime;
    m_cpuFrameTime = frameTimings.front().cpuFrameTime;
}

void DynamicResolutionTest::readResolution() {
    // Rounds up to whole pixels: half of 1921 is 960.5, which gives 961.
    rezWidth = ceilToInt(screen().renderScale().x * screen().size().x);
    rezHeight = ceilToInt(screen().renderScale().y * screen().size().y);
}

void DynamicResolutionTest::OnGUI() {
    const Vec2 factor = screen().renderScale();
    debugGui().label(formatText("Scale: {0:F3}x{1:F3}\n动态分辨率: {2}x{3}\nScaleFactor: {4:F3}x{5:F3}\n"
                                "GPU: {6:F3} CPU: {7:F3}",
                                m_widthScale, m_heightScale, rezWidth, rezHeight, factor.x, factor.y, m_gpuFrameTime,
                                m_cpuFrameTime),
                     {.fontSize = 40, .color = kBlack});

    // Kept to tell whether a button changed anything: at a limit the scale stays equal, and the
    // screen isn't called.
    const Vec2 before(m_widthScale, m_heightScale);
    if (debugGui().button("<size=100>--</size>")) {
        // Width and height each stop at their own limit: from 0.55, a step of 0.1 would give 0.45,
        // so a limit of 0.5 holds.
        m_widthScale = std::max(m_widthScale - scaleWidthIncrement, minResolutionWidthScale);
        m_heightScale = std::max(m_heightScale - scaleHeightIncrement, minResolutionHeightScale);
    }
    if (debugGui().button("<size=100>++</size>")) {
        m_widthScale = std::min(m_widthScale + scaleWidthIncrement, maxResolutionWidthScale);
        m_heightScale = std::min(m_heightScale + scaleHeightIncrement, maxResolutionHeightScale);
    }
    if (const Vec2 asked(m_widthScale, m_heightScale); asked != before) screen().setRenderScale(asked);
}

}  // namespace game
