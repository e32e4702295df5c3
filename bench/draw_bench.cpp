// Building the draw list of a crowded frame. The goal: 2,000 sprites and 200 labels in 1 ms and 10 draw calls.
// And a screen that stands still: it must cost no layout work at all, frame after frame.
#include <benchmark/benchmark.h>

#include "engine/assets/template.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/game_object.h"
#include "engine/text/world_label.h"
#include "engine/ui/layout_element.h"

namespace engine {
namespace {

// The steps 37 and 61 share no factor with 100 and 180, so x and y run through their whole ranges,
// -5.0 to 4.9 and -9.0 to 8.9, before either repeats. Number 3 gives 111 % 100 - 50 = -39 and 183
// % 180 - 90 = -87, which lands at (-3.9, -8.7, 0.3). Nothing is random, so each run draws the
// same crowd.
GameObject& scattered(int number) {
    const auto object = GameObject::create("Thing");
    object->setPosition(Vec3(number * 37 % 100 - 50, number * 61 % 180 - 90, number % 7) / 10.0f);
    return *object;
}

void drawCrowd(benchmark::State& state) {
    Engine engine;
    GameObject::create("Camera")->add<Camera>()->orthographicSize = 9.6f;
    std::vector<SpritePtr> pictures;
    for (int i = 0; i < 40; ++i) {
        // The width runs from 60 to 99, which makes forty different pictures out of one circle.
        pictures.push_back(Sprite::fromSvg(
            "blob", fmt::format("<svg width='{}' height='90'><circle cx='30' cy='45' r='28'/></svg>", 60 + i)));
    }
    std::vector<GameObject*> turning;
    for (int i = 0; i < 2000; ++i) {
        const auto renderer = turning.emplace_back(&scattered(i))->add<SpriteRenderer>();
        // Since 40 is a multiple of 5, a picture keeps one sorting order throughout, while the
        // steps of 9 and 11 spread additive and grey over all the pictures.
        renderer->sprite = pictures[i % pictures.size()];
        renderer->sortingOrder = i % 5;
        renderer->additive = i % 9 == 0;
        renderer->grey = i % 11 == 0;
    }
    // These stand where the first 200 sprites do but never turn. The number makes each text
    // different, and the two scripts alternate.
    for (int i = 0; i < 200; ++i)
        scattered(i).add<WorldLabel>()->setText(fmt::format("{} {}", i % 2 ? "Level" : "关卡", i));

    // Drawn once before the clock starts, so that work done only for the first list isn't timed.
    std::size_t drawCalls = stage().drawScreen().batches().size();
    for (auto _ : state) {
        for (GameObject* object : turning) object->setLocalRotation(object->localRotation() + 1);
        drawCalls = stage().drawScreen().batches().size();
    }
    state.counters["draw calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(drawCrowd)->Unit(benchmark::kMillisecond);

// A list of forty rows of labels and pictures in nested rows and columns, drawn every frame and never changed.
void stillScreen(benchmark::State& state) {
    Engine engine;
    std::string rows;
    for (int i = 0; i < 40; ++i) {
        rows += fmt::format(R"(<object size="0 90"><Row spacing="12" padding="12"/>
                                 <object size="80 80"><Image/></object>
                                 <object size="600 60"><Label text="Row {} 第{}行"/></object>
                                 <object size="200 60"><Label text="{}"/></object>
                               </object>)",
                            i, i, i * 37);
    }
    Template::parse(R"(<object name="Root" layer="UI"><EventSystem/>
                         <object name="Camera"><Camera layers="UI"/></object>
                         <object name="Canvas"><Canvas camera="Camera"/><CanvasScaler/>
                           <object anchor="fill"><Column spacing="6" stretch="true" align="top"/>)" +
                    rows + "</object></object></object>")
        ->instantiate();
    // The first layouts happen here, ahead of the count that the loop is measured against.
    for (int i = 0; i < 3; ++i) {
        engine.frame();
        stage().drawScreen();
    }
    const int before = layoutRebuildCount();
    for (auto _ : state) {
        engine.frame();
        stage().drawScreen();
    }
    state.counters["layouts at first"] = static_cast<double>(before);
    // A single rebuild in 100 passes would show as 0.01; a still screen should give 0.
    state.counters["layouts per frame"] =
        static_cast<double>(layoutRebuildCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(stillScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
