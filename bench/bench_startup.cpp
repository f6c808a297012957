// The persistence start-up over the save files a late-game player already has (the design tables' start-up is
// measured by bench_design_tables).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/BenchWorld.h"
#include "bench/support/HostWorld.h"
#include "bench/support/LateGamePlayer.h"
#include "bench/support/SideBySide.h"
#include "core/Data/DataPersistenceManager.h"
#include "core/Services/OnlineServices.h"
#include "engine/core/GameObject.h"

namespace {

constexpr const char* kPersistence = "BM_PersistenceStartup";

// Online services that answer at once, so the figure is the device side of the start-up (the simulated SDKs'
// own start-up is not part of it).
class InstantOnlineServices : public OnlineServices {
 public:
  void MktTrackingInit() override {}
  engine::Task<void> InitializeMediationAsync() override { co_return; }
  engine::Task<void> InitializePurchasing() override { co_return; }
  engine::Task<void> InitAsync() override { co_return; }
  engine::Task<void> FetchData() override { co_return; }
  engine::Task<FirebaseSignInResult> LoginGuest() override {
    co_return FirebaseSignInResult{0, "bench-guest-0001", ""};
  }
  void TrackSessionStart(int) override {}
  engine::Task<std::optional<DocumentSnapshot>> GetDocumentSnapshot(std::string, std::string) override {
    co_return std::nullopt;
  }
  engine::Task<bool> SaveDocument(std::string, std::string, CloudValue) override { co_return false; }
};

// Both records are read, decrypted, parsed and checked, the day and session are started and the backend start-up
// runs to its end, as the loading screen does after the tables.
void BM_PersistenceStartup(benchmark::State& state) {
  bench::World world;
  OnlineServices::Register(std::make_shared<InstantOnlineServices>());
  bench::InstallLateGameUser();
  {
    PlayerSaveLoadService<UserInfo> users(DataPersistenceManager::UserInfoCollection);
    PlayerSaveLoadService<UserInfoEvent> events(DataPersistenceManager::UserInfoEventCollection);
    users.FlagToSave();
    users.SaveToDevice(Player::CurrentUser());
    events.FlagToSave();
    events.SaveToDevice(Player::CurrentUserEvent());
  }
  bench::Stopwatch watch(bench::Stopwatch::Clock::Wall);
  for (auto _ : state) {
    state.PauseTiming();
    Player::Instance().userInfo.reset();
    Player::Instance().userInfoEvent.reset();
    engine::GameObject* object = engine::GameObject::Create("DataPersistenceManager");
    auto* manager = object->AddComponent<DataPersistenceManager>();
    state.ResumeTiming();
    watch.Time([&] {
      auto init = manager->Initialize();
      world.engine.StepUntil([&] { return init.IsCompleted(); });
      init.Result();
    });
    state.PauseTiming();
    engine::DestroyImmediate(object);
    state.ResumeTiming();
  }
  bench::SideBySide::Record(kPersistence, watch.SecondsPer(state));
}
BENCHMARK(BM_PersistenceStartup)->Unit(benchmark::kMicrosecond);

// The whole start-up as the phone runs it, from the first scene to a usable home screen, over the saves a first
// session left: design tables, SDK and backend start-ups, persistence, the loading screen and the home screen's
// first build. Counted in frames and in wall time, the latter against the persistence start-up above.
void BM_StartupToHome(benchmark::State& state) {
  fixtures::TempDir saves;
  {
    bench::HostWorld first(1, saves.Path());
    first.StartUp();
    first.session.Quit();
  }
  bench::Stopwatch watch(bench::Stopwatch::Clock::Wall);
  for (auto _ : state) {
    std::unique_ptr<bench::HostWorld> world;
    watch.Time([&] {
      world = std::make_unique<bench::HostWorld>(1, saves.Path());
      world->StartUp();
    });
    state.counters["frames"] = double(world->session.engine().time().frameCount);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  bench::SideBySide::Ratio(state, "x_persistence", watch.SecondsPer(state), kPersistence);
}
BENCHMARK(BM_StartupToHome)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
