// Lowers the resolution when the frame rate stays low: to 90, 80 and at last 70 per cent of the width that it found.
// Nothing raises it again. No shipped scene holds one.
#pragma once

#include <array>

#include "core/prelude.h"

namespace game {

class DynamicResolution : public Component {
public:
    void fields(Fields& f) override;
    void awake() override { InitSolutions(); }
    void update() override;

    float showTime = 1;  // the length of one measurement, in real seconds
    int lowestFps = 44;

private:
    static constexpr int kSteps = 3;

    void InitSolutions();
    void SetResolutionReduce(float fps);

    int count = 0;  // the frames of this measurement, and their time
    float deltaTime = 0;
    int lowMeasurements_ = 0;
    std::array<int, kSteps> resolutionWidths{};
    std::array<float, kSteps> resolutionScale{};
};

}  // namespace game
