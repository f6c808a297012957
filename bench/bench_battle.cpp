// The fight: one frame step of a campaign battle holding N living units, and a whole battle to the fall of a base.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/CampaignFight.h"

namespace {

constexpr float kFrame = engine::Engine::kDefaultDelta;

// One frame of a fight held at N units.
void BM_FrameStep(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  auto fight = bench::HeldFight(units);
  for (auto _ : state) fight->world.engine.Step(kFrame);
  state.counters["alive"] = fight->Living(true) + fight->Living(false);
  state.counters["peak_rss_MB"] = bench::PeakResidentMegabytes();
}
BENCHMARK(BM_FrameStep)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole fight of the fixed script, seed 7.
void BM_CampaignFight(benchmark::State& state) {
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto fight = std::make_unique<bench::CampaignFight>(7);
    state.ResumeTiming();
    const int frame = fight->PlayScriptToTheEnd();
    if (frame < 0) state.SkipWithError("no base fell within half an hour of battle");
    simulated += frame * kFrame;
    state.counters["battle_s"] = frame * kFrame;
    state.counters["player_won"] = GameServices::Instance().isWin;
    state.PauseTiming();
    fight.reset();
    state.ResumeTiming();
  }
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CampaignFight)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
