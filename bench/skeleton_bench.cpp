// What a crowd of walking skeletons costs a frame, unseen and drawn.
#include <benchmark/benchmark.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

// Walkers fill rows of 28 from -2 on both axes, so number 30 lands in column 2 of row 1, at (-1.7,
// -1.85).
void addCrowd(int count) {
    constexpr int kPerRow = 28;
    constexpr float kSpacing = 0.15f;
    GameObject::create("Camera")->add<Camera>()->gameObject().setLocalPosition(Vec3(0, 0, -10));
    for (int i = 0; i < count; ++i) {
        const auto object = GameObject::create("Walker");
        object->setLocalPosition(Vec2(i % kPerRow, i / kPerRow) * kSpacing - 2.0f);
        const auto skeleton = object->add<SkeletonAnimation>();
        skeleton->sortByY = true;
        skeleton->setRig(assets().load<Rig>("Art/Enemies/snowgob/snowgob.rig"));
        skeleton->play("run", true);
        // Each walker starts a hundredth of a second further into its run than the one before, so
        // the crowd isn't drawn in a single shared pose.
        skeleton->advance(static_cast<float>(i) / 100);
    }
}

void SkeletonsUnseen(benchmark::State& state) {
    Engine engine;
    addCrowd(static_cast<int>(state.range()));
    for (auto _ : state) engine.frame();
}
BENCHMARK(SkeletonsUnseen)->Arg(800)->Unit(benchmark::kMicrosecond);

void SkeletonsDrawn(benchmark::State& state) {
    Engine engine;
    addCrowd(static_cast<int>(state.range()));
    // Read once, before the timed loop, so that counting the batches adds nothing to the measured
    // time.
    state.counters["drawCalls"] = static_cast<double>(stage().drawScreen().batches().size());
    for (auto _ : state) {
        engine.frame();
        // DoNotOptimize makes the compiler treat the drawn result as used, so the drawing can't be
        // dropped as dead code.
        benchmark::DoNotOptimize(stage().drawScreen());
    }
}
BENCHMARK(SkeletonsDrawn)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
