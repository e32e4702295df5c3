// What a frame costs for many components, and for many moving triggers.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

class Stopwatch : public Component {
    void update() override { seconds_ += Time::delta(); }
    float seconds_ = 0;
};

// Crosses a square field at two units a second, and comes back in at the far side.
class Drifter : public Component {
public:
    Vec2 heading;
    float fieldSize = 1;

private:
    void update() override {
        const Vec2 next = Vec2(gameObject().localPosition()) + heading * (2 * Time::delta());
        gameObject().setLocalPosition(glm::mod(next, fieldSize));
    }
};

void UpdatingComponents(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(); ++i) GameObject::create("watch")->add<Stopwatch>();
    for (auto _ : state) engine.frame();
}
BENCHMARK(UpdatingComponents)->Arg(10'000)->Unit(benchmark::kMillisecond);

// One trigger to every four square units, however many there are.
void MovingTriggers(benchmark::State& state) {
    Engine engine;
    const float fieldSize = 2 * std::sqrt(static_cast<float>(state.range()));
    for (int i = 0; i < state.range(); ++i) {
        const auto object = GameObject::create("trigger");
        const auto n = static_cast<float>(i);
        object->setLocalPosition(glm::fract(Vec2(0.7548777f, 0.5698403f) * n) * fieldSize);
        object->add<CircleCollider2D>()->isTrigger = true;
        const auto drifter = object->add<Drifter>();
        drifter->heading = rotated({1, 0}, n * 137.5f);
        drifter->fieldSize = fieldSize;
    }
    for (auto _ : state) engine.frame();
}
BENCHMARK(MovingTriggers)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
