// Balance runs: `lanebattle simulate` with one worker and with eight, and the merge of a run's results, each against
// the run itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/simulate/Simulation.h"
#include "bench/support/BenchWorld.h"
#include "bench/support/SideBySide.h"
#include "tests/fixtures/TempDir.h"

namespace {

// Eight workers must reach at least this many times the battles per wall second of one; a merge may cost at most
// this share of the run whose results it joins; a million battles on eight workers may take at most this many hours.
constexpr double kScalingTarget = 6.0;
constexpr double kMergeTarget = 0.02;
constexpr double kMillionHoursTarget = 1.0;

// One worker plays 16 players. Eight play eight players each: a balance run's thousands of players keep its workers
// busy to the end, while 16 players on eight workers left them waiting on the slowest of a second round (a new
// player's ten battles take 0.6 to 1.2 s: the eight were busy 78% of such a run).
int Players(int jobs) { return bench::SmokeRun() ? 2 : jobs == 1 ? 16 : 8 * jobs; }
int Battles() { return bench::SmokeRun() ? 2 : 10; }

// The summary table the run prints is not the benchmark's output.
class QuietOutput {
 public:
  QuietOutput() : previous(std::cout.rdbuf(sink.rdbuf())) {}
  ~QuietOutput() { std::cout.rdbuf(previous); }

 private:
  std::ostringstream sink;
  std::streambuf* previous;
};

HostOptions Host() {
  HostOptions host;
  host.assetsDir = (std::filesystem::path(LB_SOURCE_DIR) / "assets").string();
  host.configFile = (std::filesystem::path(LB_SOURCE_DIR) / "config" / "settings.json").string();
  return host;
}

void BM_Simulate(benchmark::State& state) {
  const int jobs = static_cast<int>(state.range(0));
  fixtures::TempDir out;
  SimulateOptions options;
  options.players = Players(jobs);
  options.battles = Battles();
  options.jobs = jobs;
  options.out = (out.Path() / "results.jsonl").string();
  bench::Stopwatch run(bench::Stopwatch::Clock::Wall);
  bench::Stopwatch merge(bench::Stopwatch::Clock::Wall);
  for (auto _ : state) {
    QuietOutput quiet;
    int status = 0;
    run.Time([&] { status = RunSimulate(Host(), options, LB_HOST_EXE); });
    if (status != 0) {
      state.SkipWithError("the balance run failed");
      return;
    }
    MergeOptions joined;
    joined.inputs = {options.out};
    joined.out = (out.Path() / "merged.jsonl").string();
    merge.Time([&] { status = RunMerge(joined); });
    if (status != 0) state.SkipWithError("the merge failed");
  }
  const double battles = double(options.players) * options.battles;
  const double perSecond = battles / run.SecondsPer(state);
  state.counters["battles_per_s"] = perSecond;
  state.counters["battles_per_s_per_worker"] = perSecond / jobs;
  // A million battles at this run's pace, on as many workers as it had.
  const double millionHours = 1e6 / perSecond / 3600;
  state.counters["million_battles_h"] = millionHours;
  if (jobs == 8) state.counters["million_battles_h_met"] = millionHours <= kMillionHoursTarget ? 1 : 0;
  state.counters["merge_share"] = merge.SecondsPer(state) / run.SecondsPer(state);
  state.counters["merge_share_met"] = merge.SecondsPer(state) <= kMergeTarget * run.SecondsPer(state) ? 1 : 0;
  if (jobs == 1) bench::SideBySide::Record("one worker", 1 / perSecond);
  // Seconds per battle of one worker over those of this run: how many times faster it is.
  if (jobs > 1) bench::SideBySide::RatioAtLeast(state, "x_one_worker", 1 / perSecond, "one worker", kScalingTarget);
}
BENCHMARK(BM_Simulate)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
