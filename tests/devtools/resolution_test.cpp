/*
 * Checks two ways of changing the screen's resolution: a watch that lowers it when frames stay
 * slow, and an overlay whose buttons scale it by hand. Both tests feed made-up frame times or
 * timings, so the results don't depend on the machine.
 */
#include "core/static_data.h"
#include "devtools/dynamic_resolution.h"
#include "devtools/render_scale_overlay.h"
#include "engine/render/screen.h"
#include "playtest/player.h"
#include "support/scene_test.h"

namespace game {
namespace {

using ResolutionTest = SceneTest;

TEST_F(ResolutionTest, OnlyALastingLowFrameRateStepsDownAndOnlyThreeTimes) {
    screen().setResolution(1080, 2340);
    // At double speed, a watch that counted scaled seconds would step down too early.
    Time::setScale(2);
    GameObject::create("Watch")->add<DynamicResolution>();
    // Four slow seconds are not enough, and one fast second starts the count anew. The fifth slow
    // second in a row takes a tenth off: 1080 x 2340 becomes 972 x 2106. The first nine-second row
    // brings only the third and last step, and a good rate afterwards restores nothing.
    const struct {
        int seconds, fps;
        Vec2 size;
        float scale;
    } steps[] = {
        {4, 32, {1080, 2340}, 0},   {1, 64, {1080, 2340}, 0},   {4, 32, {1080, 2340}, 0},   {1, 32, {972, 2106}, 0.1f},
        {2, 32, {972, 2106}, 0.1f}, {1, 32, {864, 1872}, 0.2f}, {9, 32, {756, 1638}, 0.3f}, {9, 64, {756, 1638}, 0.3f},
    };
    for (const auto& step : steps) {
        // Rates of 32 and 64 give frame times that are exact in binary, so whole seconds add up
        // without rounding.
        frames(step.seconds * step.fps, 1.0 / step.fps);
        EXPECT_EQ(screen().size(), step.size);
        EXPECT_FLOAT_EQ(StaticData::Instance().ResolutionScale, step.scale);
    }
}

TEST_F(ResolutionTest, TheOverlaysButtonsScaleWithinBounds) {
    const auto overlay = GameObject::create("Overlay")->add<DynamicResolutionTest>();
    screen().recordTiming({.cpuFrameTime = 9});
    screen().recordTiming({.cpuFrameTime = 4});
    frames(4);
    EXPECT_EQ(overlay->m_cpuFrameTime, 4);

    const auto tapOften = [&](float fromTop) {
        // The height is read anew for each tap, since the buttons may change it and the tap is
        // measured from the bottom.
        for (int i = 0; i < 7; ++i) playtest::Player(engine()).tap(Vec2(20, screen().size().y - fromTop));
        frames(4);
        return Vec2i(overlay->rezWidth, overlay->rezHeight);
    };
    EXPECT_EQ(tapOften(220), Vec2i(540, 960));
    EXPECT_EQ(tapOften(340), Vec2i(1080, 1920));
}

}  // namespace
}  // namespace game
