// Long play: the auto-player's late battles against its early ones, in one run of the host: the cost of a battle,
// of the main record's save and the process's resident memory. None may grow much with the battles played: pools,
// listeners, tweens and tasks must come back.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/autoplay/AutoPlayer.h"
#include "bench/support/HostWorld.h"
#include "bench/support/SideBySide.h"
#include "core/Data/DataPersistenceManager.h"
#include "core/Data/Player.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

// Later battles may cost this much more than early ones per game second of battle (a late dungeon fight can last
// twenty times a campaign battle), and memory grow this much between them.
constexpr double kBattleTarget = 1.2;
constexpr double kSaveTarget = 1.2;
constexpr double kMemoryTarget = 1.10;
constexpr int kWindow = 10;  // battles averaged at each mark
constexpr int kSaves = 20;   // saves averaged at each mark

// What the allocator holds from the system and what of it is handed out now (every arena): resident memory that
// grows while the bytes in use do not is the allocator's, not the game's.
struct Heap {
  double heldMB = 0;
  double inUseMB = 0;
};
Heap HeapNow() {
  const struct mallinfo2 info = mallinfo2();
  constexpr double MB = 1024.0 * 1024.0;
  return {static_cast<double>(info.arena + info.hblkhd) / MB, static_cast<double>(info.uordblks + info.hblkhd) / MB};
}

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A save of the main record as the autosave makes it: one more second online, so the text differs and is written.
double SaveSeconds() {
  PlayerSaveLoadService<UserInfo> service(DataPersistenceManager::UserInfoCollection);
  bench::Stopwatch watch;
  for (int i = 0; i < kSaves; ++i)
    watch.Time([&] {
      Player::CurrentUser().Tracking.OnlineTime += 1;
      service.FlagToSave();
      service.SaveToDevice(Player::CurrentUser());
    });
  return watch.Total() / kSaves;
}

struct Mark {
  double battleSeconds = 0;  // mean game-thread time of the battles of the window that ends here
  double foughtSeconds = 0;  // the game seconds those battles lasted, in all
  double saveSeconds = 0;
  double residentMB = 0;
  Heap heap;
  double objects = 0;
};

// Game-thread time per game second of the window's battles.
double PerBattleSecond(const Mark& mark) {
  return mark.foughtSeconds > 0 ? mark.battleSeconds * kWindow / mark.foughtSeconds : 0;
}

// One auto-player plays `battles` battles; the marks are taken at a tenth of them and at the last.
void BM_LongPlay(benchmark::State& state) {
  const int battles = static_cast<int>(state.range(0));
  const int early = std::max(kWindow, battles / 10);
  for (auto _ : state) {
    bench::HostWorld world(1);
    world.StartUp();
    AutoPlayer player(world.session);
    Mark marks[2];
    int ended = 0;
    bench::Stopwatch sinceWindow;
    auto lastEnd = bench::Stopwatch::GameThreadNow();
    auto onBattle = [&](const BattleRecord& record) {
      ++ended;
      const auto now = bench::Stopwatch::GameThreadNow();
      Mark* mark = ended <= early ? &marks[0] : &marks[1];
      const int end = ended <= early ? early : battles;
      if (ended > end - kWindow) {
        mark->battleSeconds += (now - lastEnd) / kWindow;
        mark->foughtSeconds += record.seconds;
      }
      if (ended == end) {
        mark->saveSeconds = SaveSeconds();
        mark->residentMB = ResidentMegabytes();
        mark->heap = HeapNow();
        mark->objects = double(engine::Engine::Current().scene().ObjectCount());
      }
      lastEnd = bench::Stopwatch::GameThreadNow();
    };
    std::string failure;
    if (!player.Play(battles, onBattle, failure)) {
      state.SkipWithError(failure.c_str());
      return;
    }
    const char* names[2] = {"early", "late"};
    for (int m = 0; m < 2; ++m) {
      state.counters[std::string("battle_ms_") + names[m]] = marks[m].battleSeconds * 1e3;
      state.counters[std::string("us_per_battle_s_") + names[m]] = PerBattleSecond(marks[m]) * 1e6;
      state.counters[std::string("save_ms_") + names[m]] = marks[m].saveSeconds * 1e3;
      state.counters[std::string("rss_MB_") + names[m]] = marks[m].residentMB;
      state.counters[std::string("heap_held_MB_") + names[m]] = marks[m].heap.heldMB;
      state.counters[std::string("heap_in_use_MB_") + names[m]] = marks[m].heap.inUseMB;
      state.counters[std::string("objects_") + names[m]] = marks[m].objects;
    }
    bench::SideBySide::Record("early battle", PerBattleSecond(marks[0]));
    bench::SideBySide::Record("early save", marks[0].saveSeconds);
    bench::SideBySide::Record("early memory", marks[0].residentMB);
    bench::SideBySide::Ratio(state, "x_battle", PerBattleSecond(marks[1]), "early battle", kBattleTarget);
    bench::SideBySide::Ratio(state, "x_save", marks[1].saveSeconds, "early save", kSaveTarget);
    bench::SideBySide::Ratio(state, "x_memory", marks[1].residentMB, "early memory", kMemoryTarget);
  }
}
BENCHMARK(BM_LongPlay)->Arg(bench::SmokeRun() ? 20 : 1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
