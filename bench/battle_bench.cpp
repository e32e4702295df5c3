// Whole frames of a battle. The goals: with a full board of top heroes and 200 enemies, logic and draw list take 2 ms
// at the 99th percentile and 40 draw calls, and 800 enemies at most five times as long; an ordinary battle runs 100
// times faster than real time when it isn't drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "battle/saver.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "config/skill_tables.h"
#include "core/static_data.h"
#include "data/db.h"
#include "drawing.h"
#include "engine/base/random.h"
#include "engine/platform/window.h"
#include "engine/render/screen.h"
#include "engine/render/stage.h"
#include "support/arena.h"

namespace game {
namespace {

void fillBoard(Arena& arena, int pieces, int grade) {
    constexpr int kKinds = HeroId::kLast - HeroId::kFirst + 1;
    for (int i = 0; i < pieces; ++i) arena.place(HeroId::kFirst + i % kKinds, battle().getCancreatePos(), grade);
}

void takeEveryHeroSkill(Arena& arena) {
    const auto offers = GetConfig<SkillValueConfigTable>();
    for (const auto& [id, offer] : offers->Rows) {
        const int skill = offer->SkillId;
        if (!SkillId::belongsToHero(skill) || SkillId::slotOf(skill) <= SkillId::kStartGradeSlot) continue;
        if (battle().getRougeValue(skill) == 0) arena.pick(skill, Decimal(offer->ValueMax));
    }
}

// Tough enough to be hit all the way down, so that the crowd stays spread over the field.
void topUp(Arena& arena, int enemies) {
    while (battle().enemyNums < enemies) {
        arena.dummy(randomRange(0, 5), randomRange(-6.0f, 5.2f), 1'000'000'000)->speed = 0.9f;
    }
}

double percentile99(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

// A full board of top heroes with every skill, fighting a crowd of that many enemies that is kept up by hand.
class HeavyBattle {
public:
    explicit HeavyBattle(int enemies) : enemies_(enemies), arena_(1, Arena::Screens::Real) {
        arena_.begin();
        // Neither a loss nor a level-up may end the fight.
        battle().cancelInvoke();
        battle().setHideRouge();
        StaticData::Instance().tempTownHp = true;
        fillBoard(arena_, static_cast<int>(Saver::allSlots().size()), HeroObj::kTopGrade);
        takeEveryHeroSkill(arena_);
        battle().startFight(true);
        topUp(arena_, enemies_);
    }

    void frame() {
        topUp(arena_, enemies_);
        arena_.frames();
    }

    // Until the pools and the atlas are full, and the notices of all those picks have gone.
    void warmUp(const std::function<void()>& frame) {
        for (int i = 0; i < 600; ++i) frame();
    }

private:
    int enemies_;
    Arena arena_;
};

void heavyBattle(benchmark::State& state) {
    HeavyBattle battle(static_cast<int>(state.range(0)));
    std::size_t drawCalls = 0;
    const auto frame = [&] {
        battle.frame();
        drawCalls = std::max(drawCalls, stage().drawScreen().batches().size());
    };
    battle.warmUp(frame);
    drawCalls = 0;

    std::vector<double> milliseconds, processorMilliseconds;
    for (auto _ : state) {
        const double start = bench::wallMilliseconds();
        const double processorStart = bench::threadMilliseconds();
        frame();
        processorMilliseconds.push_back(bench::threadMilliseconds() - processorStart);
        milliseconds.push_back(bench::wallMilliseconds() - start);
    }
    state.counters["p99 ms"] = percentile99(milliseconds);
    state.counters["p99 cpu ms"] = percentile99(processorMilliseconds);
    state.counters["draw calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(heavyBattle)->Arg(200)->Arg(800)->Iterations(1200)->Unit(benchmark::kMillisecond);

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

// The whole frame drawn into a window, against the same batches handed straight to SDL. Each frame is drawn both ways,
// one after the other, so that a busy machine slows the two alike. The goal: the whole frame takes at most 1.3 times as
// long. "drawing" is the part of the frame after its logic: the draw list and what the graphics device adds to SDL.
void drawnHeavyBattle(benchmark::State& state) {
    bench::drawUnseen();
    HeavyBattle battle(static_cast<int>(state.range(0)));
    engine::Window window({.title = "bench", .width = Screen::kDesignWidth, .height = Screen::kDesignHeight});
    battle.warmUp([&] {
        battle.frame();
        window.present();
    });

    bench::StraightToSdl straight;
    std::vector<double> whole, drawing, sdl, wholeProcessor, sdlProcessor;
    for (auto _ : state) {
        const double start = bench::wallMilliseconds();
        const double processorStart = bench::processMilliseconds();
        battle.frame();
        const double drawingStart = bench::wallMilliseconds();
        window.present();
        bench::finishDrawing();
        const double end = bench::wallMilliseconds();
        whole.push_back(end - start);
        drawing.push_back(end - drawingStart);
        wholeProcessor.push_back(bench::processMilliseconds() - processorStart);

        state.PauseTiming();
        straight.take(stage().drawScreen());
        state.ResumeTiming();
        const double sdlStart = bench::wallMilliseconds();
        const double sdlProcessorStart = bench::processMilliseconds();
        straight.draw();
        bench::finishDrawing();
        sdl.push_back(bench::wallMilliseconds() - sdlStart);
        sdlProcessor.push_back(bench::processMilliseconds() - sdlProcessorStart);
    }
    state.counters["frame ms"] = median(whole);
    state.counters["drawing ms"] = median(drawing);
    state.counters["SDL ms"] = median(sdl);
    state.counters["frame / SDL"] = median(whole) / median(sdl);
    state.counters["drawing / SDL"] = median(drawing) / median(sdl);
    state.counters["cpu frame / SDL"] = median(wholeProcessor) / median(sdlProcessor);
}
BENCHMARK(drawnHeavyBattle)->Arg(200)->Iterations(300)->Unit(benchmark::kMillisecond);

void ordinaryBattle(benchmark::State& state) {
    Arena arena;
    DB::User().setUseLv(9);
    arena.begin();
    fillBoard(arena, 12, 3);
    for (auto _ : state) {
        if (!battle().isGameFight) battle().startFight(true);
        arena.seconds(1);
    }
    state.counters["times real time"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(ordinaryBattle)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
