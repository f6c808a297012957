#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/CharacterLogic/BossUnit/BossController.h"
#include "battle/CharacterLogic/MeleeCharacter/MeleeController.h"
#include "battle/CharacterLogic/RangeCharacter/RangeController.h"
#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/Data/Player.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/core/Engine.h"
#include "engine/io/Json.h"
#include "fixtures/PostCounter.h"
#include "fixtures/TempDir.h"
#include "rules/GameData/ConfigDataManager.h"

namespace unit_test {

using Json = nlohmann::ordered_json;

// How a unit's object template looks: its skeleton's animation lengths, its effects, its muzzle.
struct UnitLook {
  float attackSeconds = 0.5f;
  float hitAt = 0.25f;  // the attack event, seconds into the attack animation
  float appearSeconds = 0.5f;
  float deadSeconds = 0.5f;
  bool hasDieVFX = false;
  std::string hitVFXName = "";
  bool canFlash = true;  // the model's material offers "_Black"
  engine::Vector3 muzzle{0.5f, 1, 0};
  float hubHeight = 1.5f;
};

enum class UnitKind { Melee, Range, Boss };

// A unit row with round numbers; tests change what they need.
Json UnitRow(int unitId, float hp, float damage);

// An engine with the shipped design tables (plus the rows a test adds), fresh player records, the fight state
// cleared, and object templates for units, effects, drop icons and health bars. Every effect hand-out is counted
// by key.
class UnitWorld {
 public:
  // Templates named in `missing` are left out, as a failed asset would be.
  explicit UnitWorld(std::set<std::string> missing = {});
  ~UnitWorld();
  UnitWorld(const UnitWorld&) = delete;
  UnitWorld& operator=(const UnitWorld&) = delete;

  // Before Load: rows appended to a table's "items".
  void AddRows(const std::string& assetKey, const std::vector<Json>& rows);
  void Load();

  void Register(int visualId, UnitKind kind, UnitLook look = {});
  void RegisterProjectile(int projectileId, float bulletSpeed);
  // A base template under its id, placed at `placement` in the container its copies go to.
  void RegisterBase(int baseId, engine::Vector3 placement);
  // A base at x, on its side's list as entry 0, with these hit points; the player's also is playerTower.
  TowerController* PlaceBase(bool isPlayer, float x, float hp);
  void SetState(GameState state) { GameServices::Instance().SetGameState(state); }

  // Spawns through the fight state and puts the object exactly at `at`.
  BaseCharacterController* Spawn(int unitId, bool isPlayer, engine::Vector3 at, bool isBuff = false,
                                 float buffPercent = 0, bool isDecoy = false, float decoyHealthPercent = 0);
  BaseCharacterController* SpawnHero(int unitId, engine::Vector3 at);
  BossController* SpawnBoss(int bossId, engine::Vector3 at);

  int Shown(const std::string& key) const {
    auto it = shown.find(key);
    return it == shown.end() ? 0 : it->second;
  }
  // An active pooled copy of that key now out in the scene; null when none.
  engine::GameObject* Out(const std::string& key);
  void Step(int frames = 1) { engine.StepFrames(frames); }
  UserInfo& User() { return Player::CurrentUser(); }

  engine::Engine engine;
  fixtures::TempDir assets;
  std::map<std::string, int> shown;

 private:
  BaseCharacterController* AwaitSpawn(const std::function<engine::Task<void>()>& start, CharacterList& list,
                                      engine::Vector3 at);
  static void BuildBase(engine::GameObject& root);
  void RegisterCounted(const std::string& key, std::function<void(engine::GameObject&)> build = {});
  std::set<std::string> missing;
};

using fixtures::PostCounter;

}  // namespace unit_test
