// The start-up load of the design tables from the shipped assets: every table read and parsed, the checks of what
// the rules rely on, and the eight skill-level tables.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "rules/GameData/ConfigDataManager.h"

namespace {

void BM_LoadDesignTables(benchmark::State& state) {
  for (auto _ : state) {
    engine::Engine engine;
    auto init = ConfigDataManager::Instance()->InitAsync();
    engine.StepUntil([&] { return init.IsCompleted(); });
    init.Result();
  }
}
BENCHMARK(BM_LoadDesignTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
