/*
 * Keeps the frame clocks as shared global state that the static getters read. beginFrame advances
 * them all together, while addAbsence moves only the real clock, so game time doesn't jump.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/global.h"

namespace engine {
namespace {

struct FrameClocks {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    double real = 0;
    int frameCount = 0;
};

FrameClocks& clocks() {
    return global<FrameClocks>();
}

}  // namespace

float Time::delta() {
    return clocks().delta;
}
float Time::unscaledDelta() {
    return clocks().unscaledDelta;
}
double Time::now() {
    return clocks().now;
}
double Time::unscaledNow() {
    return clocks().unscaledNow;
}
double Time::real() {
    return clocks().real;
}
int Time::frameCount() {
    return clocks().frameCount;
}
float Time::scale() {
    return clocks().scale;
}

void Time::setScale(float scale) {
    // Negated so that NaN is refused along with negative numbers; 0 passes and holds now() still.
    if (!(scale >= 0)) fail("the time scale can't be {}", scale);
    clocks().scale = scale;
}

void Time::beginFrame(double seconds) {
    FrameClocks& frame = clocks();
    // At scale 2, a frame of 0.5 s gives an unscaledDelta of 1/3 and a delta of 2/3, while real
    // grows by 0.5.
    frame.unscaledDelta = std::min(static_cast<float>(seconds), kLongestFrame);
    frame.delta = frame.unscaledDelta * frame.scale;
    frame.now += frame.delta;
    frame.unscaledNow += frame.unscaledDelta;
    frame.real += seconds;
    ++frame.frameCount;
}

void Time::addAbsence(double seconds) {
    clocks().real += seconds;
}

}  // namespace engine
