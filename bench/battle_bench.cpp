// Whole frames of a battle. The goals: with a full board of top heroes and 200 enemies, logic and draw list take 2 ms
// at the 99th percentile and 40 draw calls, and 800 enemies at most five times as long; an ordinary battle runs 100
// times faster than real time when it isn't drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "battle/saver.h"
#include "config/battle_tables.h"
#include "config/config_manager.h"
#include "config/skill_tables.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/base/random.h"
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

// The processor time of this thread, which other programs on a busy machine do not add to.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile99(std::vector<double>& values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

void heavyBattle(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Arena arena(1, Arena::Screens::Real);
    arena.begin();
    // The crowd is kept up by hand, and neither a loss nor a level-up may end the fight.
    battle().cancelInvoke();
    battle().setHideRouge();
    StaticData::Instance().tempTownHp = true;
    fillBoard(arena, static_cast<int>(Saver::allSlots().size()), HeroObj::kTopGrade);
    takeEveryHeroSkill(arena);
    battle().startFight(true);
    topUp(arena, enemies);

    std::size_t drawCalls = 0;
    const auto frame = [&] {
        topUp(arena, enemies);
        arena.frames();
        drawCalls = std::max(drawCalls, stage().drawScreen().batches().size());
    };
    // Until the pools and the atlas are full, and the notices of all those picks have gone.
    for (int i = 0; i < 600; ++i) frame();
    drawCalls = 0;

    std::vector<double> milliseconds, processorMilliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = threadMilliseconds();
        frame();
        processorMilliseconds.push_back(threadMilliseconds() - processorStart);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["p99 ms"] = percentile99(milliseconds);
    state.counters["p99 cpu ms"] = percentile99(processorMilliseconds);
    state.counters["draw calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(heavyBattle)->Arg(200)->Arg(800)->Iterations(1200)->Unit(benchmark::kMillisecond);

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
