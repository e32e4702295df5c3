#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/platform/settings.h"

namespace engine {
namespace {

// What the game does on every hit of a battle: one changed key in a save of ordinary size.
void commitOneKey(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("bramblegate-bench-{}", getpid());
    {
        Settings store;
        store.open(folder);
        for (int key = 0; key < 70; ++key) store.setString(fmt::format("Model.field{}", key), std::string(300, 'x'));
        store.commit();
        int hits = 0;
        for (auto _ : state) {
            store.setString("Model.field7", fmt::format("{:x<1000}", ++hits));
            store.commit();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(commitOneKey)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
