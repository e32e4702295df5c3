// An overlay for trying out render scales: it shows the scale, the resolution that results and the frame times, with
// buttons that lower and raise the scale. It shows with or without `isShowDebug`, so no shipped scene holds one.
#pragma once

#include <cstdint>

#include "core/prelude.h"

namespace game {

class DynamicResolutionTest : public Component {
public:
    void fields(Fields& f) override;
    void awake() override;
    void update() override;

    float maxResolutionWidthScale = 1, maxResolutionHeightScale = 1;
    float minResolutionWidthScale = 0.5f, minResolutionHeightScale = 0.5f;
    float scaleWidthIncrement = 0.1f, scaleHeightIncrement = 0.1f;

    int rezWidth = 0, rezHeight = 0;                // what is now rendered
    double m_gpuFrameTime = 0, m_cpuFrameTime = 0;  // in milliseconds

private:
    void readFrameTimes();
    void readResolution();
    void OnGUI();

    float m_widthScale = 1, m_heightScale = 1;  // what is asked for
    std::uint32_t m_frameCount = 0;
};

}  // namespace game
