#pragma once
#include <sys/resource.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "bench/support/BenchWorld.h"
#include "bench/support/FightCast.h"
#include "core/Data/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "rules/Stat/StatHelper.h"

namespace bench {

// Peak resident memory of this process so far, in megabytes.
inline double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A new player's first campaign battle, set up through GameServices as the battle screen does: a screen with the
// entity container and the HUD panels, the two bases placed by InitGamePlay, and units spawned through SpawnUnit at
// their base, each side taking the units of its age's line-up in turn.
class CampaignFight {
 public:
  explicit CampaignFight(std::uint32_t seed) {
    engine::Random::InitState(seed);
    Player::Instance().userInfo = std::make_unique<UserInfo>();
    Player::Instance().userInfoEvent = std::make_unique<UserInfoEvent>();
    UserInfo& user = Player::CurrentUser();
    user.InitNewPlayer();
    Player::CurrentUserEvent().InitNewPlayer();
    user.curEnemyAgeIndex = 1;
    StatHelper::ResetCache();
    for (const auto& [unitId, unlocked] : user.CurrentUnits) lineUp[1].push_back(unitId);
    lineUp[0] = user.GetCurrentEnemyIds();

    engine::GameObject* screen = engine::GameObject::Create("BattleScreen");
    GameServices::Instance().uiCamera =
        engine::GameObject::Create("Camera", screen->transform())->AddComponent<engine::Camera>();
    auto panel = [&](const char* name, engine::Transform* parent) {
      return engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    };
    engine::RectTransform* hud = panel("Hud", screen->transform());
    auto& services = GameServices::Instance();
    services.EntityContainer = engine::GameObject::Create("Entities", screen->transform())->transform();
    FightCast::Register(user.GetPlayerBaseId(), user.GetEnemyBaseId());
    services.SetGameState(GameState::Battle);
    auto setup = services.InitGamePlay(panel("Coins", hud->transform()), panel("Food", hud->transform()), hud, {});
    world.engine.StepUntil([&] { return setup.IsCompleted(); });
    setup.Result();
  }
  ~CampaignFight() {
    if (topUpHook) world.engine.RemoveHook(topUpHook);
  }
  CampaignFight(const CampaignFight&) = delete;
  CampaignFight& operator=(const CampaignFight&) = delete;

  // The next unit of the side's line-up, spawned at its base.
  void Spawn(bool isPlayer) {
    auto& services = GameServices::Instance();
    std::vector<int>& units = lineUp[isPlayer];
    int unitId = units[next[isPlayer]++ % units.size()];
    TowerController* base = (isPlayer ? services.playerTower : services.enemyTower).Get();
    engine::Vector3 at = base->transform()->position() + engine::Vector3(isPlayer ? 0.5f : -0.5f, 0, 0);
    pending.push_back(services.SpawnUnit(unitId, at, {}, isPlayer, false, 0, false, 0, false));
  }

  // Living units of a side (the base not counted) and spawns still loading.
  int Living(bool isPlayer) const {
    const auto& services = GameServices::Instance();
    int count = 0;
    const BaseCharacterController* base = (isPlayer ? services.playerTower : services.enemyTower).Get();
    for (const auto& entry : isPlayer ? services.playerList : services.enemyList)
      if (auto* unit = entry.Get(); unit && unit != base && unit->IsAlive()) ++count;
    return count;
  }
  int Loading() {
    std::erase_if(pending, [](const engine::Task<void>& spawn) {
      if (!spawn.IsCompleted()) return false;
      spawn.Result();  // a failed spawn fails the benchmark
      return true;
    });
    return static_cast<int>(pending.size());
  }

  // From now on every frame tops both sides up to half of `units` each, as a steady stream of spawns would, and
  // the bases cannot fall, so the fight goes on.
  void HoldAt(int units) {
    auto& services = GameServices::Instance();
    for (auto* base : {services.playerTower.Get(), services.enemyTower.Get()}) base->CurrentHp = base->MaxHp = 1e30f;
    topUpHook = world.engine.AddHook(engine::Engine::Stage::Frame, [this, units] {
      for (bool isPlayer : {true, false})
        for (int n = Living(isPlayer) + Loading(); n < units / 2; ++n) Spawn(isPlayer);
    });
  }

  bool BaseFell() const { return GameServices::Instance().gameState() == GameState::EndGame; }

  // Plays the fixed script until a base falls; returns the frames played, or -1 when none fell within half an hour
  // of battle (a fight that long has gone wrong).
  int PlayScriptToTheEnd() {
    constexpr int kMaxFrames = 60 * 60 * 30;
    int frame = 0;
    for (; frame < kMaxFrames && !BaseFell(); ++frame) StepScripted(frame);
    return BaseFell() ? frame : -1;
  }

  // One frame of the fixed script: the player sends the next unit of its line-up every 2 s, the enemy every 2.5 s.
  void StepScripted(int frame) {
    if (frame % 120 == 0) Spawn(true);
    if (frame % 150 == 0) Spawn(false);
    world.engine.Step(engine::Engine::kDefaultDelta);
  }

  World world;

 private:
  std::vector<int> lineUp[2];  // [0] enemy, [1] player
  std::size_t next[2] = {0, 0};
  std::vector<engine::Task<void>> pending;
  engine::Engine::HookId topUpHook = 0;
};

// A fight held at `units` living units and run for 30 s, long enough for both fronts to meet and the pools to
// fill: the frame every frame-cost figure is measured on.
inline std::unique_ptr<CampaignFight> HeldFight(int units) {
  auto fight = std::make_unique<CampaignFight>(1);
  fight->HoldAt(units);
  fight->world.engine.StepSeconds(30, engine::Engine::kDefaultDelta);
  return fight;
}

}  // namespace bench
