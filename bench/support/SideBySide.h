#pragma once
#include <benchmark/benchmark.h>
#include <time.h>

#include <map>
#include <string>

namespace bench {

// The time spent in the parts it times, per iteration. By default the game thread's processor time rather than
// wall time: a frame's wall time also holds the disk flush of the once-a-second autosave, and on a shared machine
// the wall clock moves with everyone else's load.
class Stopwatch {
 public:
  enum class Clock { GameThread, Wall };
  explicit Stopwatch(Clock clock = Clock::GameThread)
      : clockId(clock == Clock::Wall ? CLOCK_MONOTONIC : CLOCK_THREAD_CPUTIME_ID) {}

  template <class F>
  void Time(F&& part) {
    const double start = Now();
    part();
    spent += Now() - start;
  }
  double Total() const { return spent; }
  // The game thread's processor time now, for figures taken between events rather than around a part.
  static double GameThreadNow() { return Read(CLOCK_THREAD_CPUTIME_ID); }
  double SecondsPer(const benchmark::State& state) const {
    return state.iterations() ? spent / static_cast<double>(state.iterations()) : 0;
  }

 private:
  double Now() const { return Read(clockId); }
  static double Read(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
  clockid_t clockId;
  double spent = 0;
};

// The machine is shared and noisy, so targets are ratios of two figures of the same run: a reference benchmark
// records its seconds per iteration, a later one (benchmarks run in registration order) reports its own figure
// divided by the reference as a counter, and whether that meets the target.
class SideBySide {
 public:
  static void Record(const std::string& reference, double seconds) { Figures()[reference] = seconds; }

  // Sets `counter` to seconds / reference and `counter`_met to 1 when that is at most `target` (a target of 0 sets
  // no _met counter). Nothing is set when the reference did not run in this run (filtered out).
  static void Ratio(benchmark::State& state, const std::string& counter, double seconds, const std::string& reference,
                    double target = 0) {
    auto found = Figures().find(reference);
    if (found == Figures().end() || found->second <= 0) return;
    const double ratio = seconds / found->second;
    state.counters[counter] = ratio;
    if (target > 0) state.counters[counter + "_met"] = ratio <= target ? 1 : 0;
  }

  // For a target of speed: `counter` is reference / seconds (how many times faster than the reference), met when
  // it is at least `target`.
  static void RatioAtLeast(benchmark::State& state, const std::string& counter, double seconds,
                           const std::string& reference, double target) {
    auto found = Figures().find(reference);
    if (found == Figures().end() || seconds <= 0) return;
    const double speedUp = found->second / seconds;
    state.counters[counter] = speedUp;
    state.counters[counter + "_met"] = speedUp >= target ? 1 : 0;
  }

 private:
  static std::map<std::string, double>& Figures() {
    static std::map<std::string, double> figures;
    return figures;
  }
};

}  // namespace bench
