// The screens around the fight: a battle played through them against the fight alone, and every registered screen
// and popup opened with its data and closed again, each against one frame of a 100-unit fight of the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/AutoPlayer.h"
#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "bench/support/CampaignFight.h"
#include "bench/support/HostWorld.h"
#include "bench/support/SideBySide.h"
#include "core/Data/DataForTips.h"
#include "core/Data/Player.h"
#include "core/Utilities/Constants/SceneName.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "modes/Dungeon/DungeonMode.h"
#include "popups/PopupsScreens.h"
#include "screens/HomeScreens.h"
#include "screens/ModesScreens.h"
#include "startup/RootScene.h"

namespace {

constexpr const char* kFrameReference = "BM_FrameStep/100";
constexpr const char* kBareFight = "BM_BareFight";
// The screens around a battle may add at most half to the fight alone.
constexpr double kScreensTarget = 1.5;
// An open and close may cost at most this many 100-unit fight frames: a popup one, a screen (which sets up what it
// shows, the battle screen its whole fight) three.
constexpr double kPopupOpenCloseTarget = 1.0;
constexpr double kScreenOpenCloseTarget = 3.0;

// The home screen every open starts from and comes back to; made by the first benchmark that needs it.
std::unique_ptr<bench::HostWorld> home;

bench::HostWorld& Home() {
  if (!home) {
    home = std::make_unique<bench::HostWorld>();
    home->StartUp();
  }
  return *home;
}

// What the game's own opener hands or sets before opening a screen or popup; names not listed open without data.
struct Opener {
  engine::SceneData (*data)() = [] { return engine::SceneData(); };
  // Not timed: what the game's way to the opener does first.
  void (*before)(bench::HostWorld&) = [](bench::HostWorld&) {};
  // Between the open and the close, not timed: what must happen for the close to be the game's own (a battle is
  // decided first, so its close is the way home from its end). False when that did not happen.
  bool (*between)(bench::HostWorld&) = [](bench::HostWorld&) { return true; };
  // The close, timed; none: back to the home screen, or the popup closed at once.
  void (*close)(RootScene&) = nullptr;
};

// The player gives up, as the pause popup does, once its base (and the enemy's, where the fight has one) stands:
// the battle is decided. The base's fall is not played out: the close is what its end (or the end popup's close)
// runs.
bool GiveUp(bench::HostWorld& world, bool enemyBase) {
  GameServices& services = GameServices::Instance();
  if (!world.session.engine().StepUntil(
          [&] { return services.playerTower.Get() && (!enemyBase || services.enemyTower.Get()); }, 600))
    return false;
  services.playerTower->OnDamaged(0, true).Forget();
  return services.gameState() == GameState::EndGame;
}

bool GiveUpTheBattle(bench::HostWorld& world) { return GiveUp(world, true); }
bool GiveUpTheDungeon(bench::HostWorld& world) { return GiveUp(world, false); }

// The way home from a decided battle: the fight is cleared and the game goes back to the lobby, where the screen
// leaves for home. The event's battle goes back to the event's home screen, which an open from the home screen
// skipped: it is taken to the home screen then.
void BackHome(RootScene& root, void (GameServices::*clearFight)()) {
  (GameServices::Instance().*clearFight)();
  if (root.CurrentScreenName() != SceneName::HomeScene) root.ShowScreen(std::string(SceneName::HomeScene));
}

void BackHomeFromTheCampaign(RootScene& root) { BackHome(root, &GameServices::ResetGamePlay); }
void BackHomeFromTheDungeon(RootScene& root) { BackHome(root, &GameServices::ResetGamePlayDungeon); }

// What the dungeon's entry popup does: the way home from a dungeon reopens it a moment later, and its enter closes it,
// shows the highest stage reached and sets the dungeon's state.
void EnterDungeon(bench::HostWorld& world, const DungeonMode& mode) {
  RootScene& root = world.session.root();
  const std::string popup(mode.infoPopup);
  world.session.engine().StepUntil([&] { return root.IsPopupOpen(popup); }, 60);
  if (root.IsPopupOpen(popup)) root.Close(true);
  (Player::CurrentUser().*mode.resetStage)();
  GameServices::Instance().SetGameState(mode.state);
}

engine::SceneData KeyEntry() { return engine::SceneData(DungeonEntry::Key); }

template <const DungeonMode& (*Mode)()>
Opener DungeonOpener() {
  return {.data = KeyEntry,
          .before = [](bench::HostWorld& world) { EnterDungeon(world, Mode()); },
          .between = GiveUpTheDungeon,
          .close = BackHomeFromTheDungeon};
}

// The battle screens are entered in their fight's state, as their start buttons set it.
template <GameState State>
void EnterFight(bench::HostWorld&) {
  GameServices::Instance().SetGameState(State);
}

const std::map<std::string_view, Opener>& Openers() {
  static const std::map<std::string_view, Opener> openers{
      {SceneName::BattleScene,
       {.before = EnterFight<GameState::Battle>, .between = GiveUpTheBattle, .close = BackHomeFromTheCampaign}},
      {SceneName::MonsterBattleScene,
       {.before = EnterFight<GameState::Monster>, .between = GiveUpTheBattle, .close = BackHomeFromTheDungeon}},
      {SceneName::ZombieScene, DungeonOpener<DungeonMode::Zombie>()},
      {SceneName::LegendScene, DungeonOpener<DungeonMode::Legend>()},
      {SceneName::BossScene, DungeonOpener<DungeonMode::Boss>()},
      {SceneName::DoubleGoldPopup, {.data = [] { return engine::SceneData(DataForTips{}); }}},
      {SceneName::StateInfoPopup, {.data = [] { return engine::SceneData(true); }}},
      {SceneName::MonsterStateInfoPopup, {.data = [] { return engine::SceneData(true); }}},
  };
  return openers;
}

bool IsScreen(std::string_view name) { return name.ends_with("Scene"); }

// The start-up screen, the overlay and the home screen (the start-up benchmark's end point, and what every open
// here starts from) are not opened over the home screen.
bool IsOpenedByName(std::string_view name) {
  return name != SceneName::LoadingScene && name != SceneName::TopScene && name != SceneName::HomeScene;
}

// The names the game registers, read off a throwaway scene manager.
std::vector<std::string> RegisteredNames() {
  engine::Engine scratch;
  auto* manager = engine::GameObject::Create("Registrations")->AddComponent<RootScene>();
  RegisterHomeScreens(*manager);
  RegisterModesScreens(*manager);
  RegisterPopupsScreens(*manager);
  std::vector<std::string> names;
  for (std::string_view name : SceneName::All)
    if (IsOpenedByName(name) && manager->IsRegistered(std::string(name))) names.emplace_back(name);
  return names;
}

// The reference: one frame of a fight holding 100 living units.
void BM_FrameStep100(benchmark::State& state) {
  auto fight = bench::HeldFight(100);
  bench::Stopwatch watch;
  for (auto _ : state) watch.Time([&] { fight->world.engine.Step(engine::Engine::kDefaultDelta); });
  bench::SideBySide::Record(kFrameReference, watch.SecondsPer(state));
}

// The fight alone: a new player's first campaign battle set up through GameServices, the player sending the next
// unit of its line-up every 2 s and the enemy every 2.5 s, to the fall of a base. Figures are per game second of
// battle, so fights of different lengths compare.
void BM_BareFight(benchmark::State& state) {
  bench::Stopwatch watch;
  double battleSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto fight = std::make_unique<bench::CampaignFight>(1);
    state.ResumeTiming();
    int frames = 0;
    watch.Time([&] { frames = fight->PlayScriptToTheEnd(); });
    if (frames < 0) state.SkipWithError("no base fell within half an hour of battle");
    battleSeconds += frames * engine::Engine::kDefaultDelta;
    state.PauseTiming();
    fight.reset();
    state.ResumeTiming();
  }
  const double perBattleSecond = watch.SecondsPer(state) * double(state.iterations()) / battleSeconds;
  state.counters["us_per_battle_s"] = perBattleSecond * 1e6;
  bench::SideBySide::Record(kBareFight, perBattleSecond);
}

// The same first battle played through the screens by the auto-player: the battle page's start button, the battle
// screen with its buttons, the end popups, the way home and the after-battle sequence, until the next look at the
// home screen. A new player each time (its start-up not timed), so every iteration plays the same battle.
void BM_BattleThroughScreens(benchmark::State& state) {
  bench::Stopwatch watch;
  double battleSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<bench::HostWorld>();
    world->StartUp();
    AutoPlayer player(world->session);
    state.ResumeTiming();
    std::string failure;
    bool played = false;
    watch.Time([&] {
      played = player.Play(
          1, [&](const BattleRecord& record) { battleSeconds += record.seconds; }, failure);
    });
    if (!played) state.SkipWithError(failure.c_str());
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  if (battleSeconds <= 0) return;
  const double perBattleSecond = watch.SecondsPer(state) * double(state.iterations()) / battleSeconds;
  state.counters["us_per_battle_s"] = perBattleSecond * 1e6;
  bench::SideBySide::Ratio(state, "x_bare_fight", perBattleSecond, kBareFight, kScreensTarget);
}

// An idle frame of the home screen: each open and close below steps two such frames.
void BM_HomeFrame(benchmark::State& state) {
  bench::HostWorld& world = Home();
  bench::Stopwatch watch;
  for (auto _ : state) watch.Time([&] { world.session.Step(); });
  bench::SideBySide::Ratio(state, "x_frame100", watch.SecondsPer(state), kFrameReference);
}

// Opens `name` from the home screen as the game does (a screen is pushed, a popup shown) and lets one frame run;
// closes it again (a decided battle by its way home, another screen back to the home screen, a popup closed at
// once) with one more frame. Both are timed, whatever the opener needs before and in between is not.
void BM_OpenClose(benchmark::State& state, const std::string& name) {
  bench::HostWorld& world = Home();
  RootScene& root = world.session.root();
  auto found = Openers().find(name);
  const Opener opener = found != Openers().end() ? found->second : Opener{};
  const bool screen = IsScreen(name);
  bench::Stopwatch watch;
  for (auto _ : state) {
    state.PauseTiming();
    opener.before(world);
    state.ResumeTiming();
    bool opened = false;
    watch.Time([&] {
      opened = (screen ? root.PushScreen(name, opener.data()) : root.ShowPopup(name, opener.data())) != nullptr;
      world.session.Step();
    });
    if (!opened) {
      state.SkipWithError("it did not open");
      break;
    }
    state.PauseTiming();
    const bool decided = opener.between(world);
    state.ResumeTiming();
    if (!decided) {
      state.SkipWithError("the battle was not decided");
      break;
    }
    watch.Time([&] {
      if (opener.close)
        opener.close(root);
      else if (screen)
        root.ShowScreen(std::string(SceneName::HomeScene));
      else
        root.Close(true);
      world.session.Step();
    });
  }
  bench::SideBySide::Ratio(state, "x_frame100", watch.SecondsPer(state), kFrameReference,
                           screen ? kScreenOpenCloseTarget : kPopupOpenCloseTarget);
  state.counters["objects"] = double(engine::Engine::Current().scene().ObjectCount());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RegisterBenchmark("BM_FrameStep100", BM_FrameStep100)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_BareFight", BM_BareFight)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_BattleThroughScreens", BM_BattleThroughScreens)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_HomeFrame", BM_HomeFrame)->Unit(benchmark::kMicrosecond);
  for (const std::string& name : RegisteredNames())
    benchmark::RegisterBenchmark(("BM_OpenClose/" + name).c_str(), BM_OpenClose, name)->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  home.reset();
  return 0;
}
