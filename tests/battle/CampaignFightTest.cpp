#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "UnitWorld.h"
#include "bench/support/CampaignFight.h"
#include "core/Data/DesignTableOf.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace unit_test {
namespace {

// A small campaign battle on the shipped tables: the player's first unit walks at the enemy base, meets an enemy
// on the way, beats it and brings the base down; the fall ends the battle and the return home clears the field.
TEST(CampaignFightTest, UnitsFightTheirWayToTheFallOfTheEnemyBase) {
  UnitWorld world;
  world.Load();
  UserInfo& user = world.User();
  user.InitNewPlayer();
  user.curEnemyAgeIndex = 1;
  ASSERT_FALSE(user.CurrentUnits.empty());
  const int unitId = user.CurrentUnits.begin()->first;
  const auto& units = DesignTableOf<UnitStatConfig>();
  world.Register(units.GetVisualId(unitId), UnitKind::Melee);
  world.RegisterBase(user.GetPlayerBaseId(), {-8, 0, 0});
  world.RegisterBase(user.GetEnemyBaseId(), {8, 0, 0});

  auto& services = GameServices::Instance();
  services.EntityContainer = engine::GameObject::Create("Entities")->transform();
  auto* coins = engine::GameObject::Create("Coins")->AddComponent<engine::RectTransform>();
  auto* food = engine::GameObject::Create("Food")->AddComponent<engine::RectTransform>();
  world.SetState(GameState::Battle);
  auto setup = services.InitGamePlay(coins, food, services.parentPanel.Get(), {});
  ASSERT_TRUE(world.engine.StepUntil([&] { return setup.IsCompleted(); }, 20));
  setup.Result();
  TowerController* enemyBase = services.enemyTower.Get();
  ASSERT_NE(enemyBase, nullptr);
  enemyBase->CurrentHp = enemyBase->MaxHp = 3 * units.GetStatByUnitId(unitId, StatType::Damage);

  PostCounter kills{std::string(NT::KillEnemyEvent)};
  std::vector<engine::Handle<BaseCharacterController>> fighters;
  for (float x : {-7.0f, -7.5f, -8.0f}) fighters.emplace_back(world.Spawn(unitId, true, {x, 0, 0}));
  BaseCharacterController* defender = world.Spawn(unitId, false, {6, 0, 0});
  defender->CurrentHp = 1;  // it falls to the first blow

  bool sawVictoryPose = false;
  // The reset destroys the bases, so the fallen base's hit points are read while the battle is over but not reset.
  engine::Handle<TowerController> enemyBaseHandle(enemyBase);
  float enemyHpAtEnd = 1;
  ASSERT_TRUE(world.engine.StepUntil(
      [&] {
        if (services.gameState() == GameState::EndGame && enemyBaseHandle) enemyHpAtEnd = enemyBaseHandle->CurrentHp;
        if (services.gameState() == GameState::EndGame)
          for (auto& fighter : fighters)
            if (fighter && fighter->CurrentHp > 0 &&
                fighter->CurrentState() == &dynamic_cast<MeleeController*>(fighter.Get())->meleeWinState)
              sawVictoryPose = true;
        return services.gameState() == GameState::Lobby;
      },
      60 * 60));
  EXPECT_TRUE(services.isWin);
  EXPECT_TRUE(sawVictoryPose);
  EXPECT_LE(enemyHpAtEnd, 0);
  EXPECT_GE(kills.count, 1);  // the defender, and the return home of nobody else
  EXPECT_GT(user.GetResource(ResourceID::CoinInGame), 0);
  EXPECT_TRUE(services.playerList.empty());
  EXPECT_TRUE(services.enemyList.empty());
  for (auto& fighter : fighters) EXPECT_FALSE(fighter->gameObject()->activeSelf());
}

// What a scripted fight shows once a second of battle: each side's living units with their places and hit points,
// both bases' hit points, and the coins won; written out exactly (hexadecimal floats).
std::vector<std::string> FightTrace(std::uint32_t seed) {
  bench::CampaignFight fight(seed);
  auto& services = GameServices::Instance();
  std::vector<std::string> trace;
  for (int frame = 0; frame < 60 * 60 * 30 && !fight.BaseFell(); ++frame) {
    fight.StepScripted(frame);
    if (frame % 60 != 0) continue;
    std::ostringstream sample;
    sample << std::hexfloat;
    for (const CharacterList* side : {&services.playerList, &services.enemyList})
      for (const auto& entry : *side)
        if (const BaseCharacterController* unit = entry.Get())
          sample << unit->UnitId() << "@" << unit->transform()->position().x << "," << unit->transform()->position().y
                 << ":" << unit->CurrentHp << " ";
    sample << "coins " << Player::CurrentUser().GetResource(ResourceID::CoinInGame);
    trace.push_back(sample.str());
  }
  EXPECT_TRUE(fight.BaseFell()) << "no base fell within half an hour of battle";
  trace.push_back(services.isWin ? "won" : "lost");
  return trace;
}

TEST(CampaignFightTest, TheSameSeedFightsTheSameFightTwice) {
  const std::vector<std::string> first = FightTrace(7);
  const std::vector<std::string> second = FightTrace(7);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "second " << i;
}

}  // namespace
}  // namespace unit_test
