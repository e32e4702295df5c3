// Building the draw list of a crowded frame. The goal: 2,000 sprites and 200 labels in 1 ms and 10 draw calls.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/game_object.h"
#include "engine/text/world_label.h"

namespace engine {
namespace {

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
        pictures.push_back(Sprite::fromSvg(
            "blob", fmt::format("<svg width='{}' height='90'><circle cx='30' cy='45' r='28'/></svg>", 60 + i)));
    }
    std::vector<GameObject*> turning;
    for (int i = 0; i < 2000; ++i) {
        const auto renderer = turning.emplace_back(&scattered(i))->add<SpriteRenderer>();
        renderer->sprite = pictures[i % pictures.size()];
        renderer->sortingOrder = i % 5;
        renderer->additive = i % 9 == 0;
        renderer->grey = i % 11 == 0;
    }
    for (int i = 0; i < 200; ++i)
        scattered(i).add<WorldLabel>()->setText(fmt::format("{} {}", i % 2 ? "Level" : "关卡", i));

    std::size_t drawCalls = stage().drawScreen().batches().size();
    for (auto _ : state) {
        for (GameObject* object : turning) object->setLocalRotation(object->localRotation() + 1);
        drawCalls = stage().drawScreen().batches().size();
    }
    state.counters["draw calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(drawCrowd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
