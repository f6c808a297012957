#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Data/Player.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceClock.h"
#include "engine/io/Json.h"
#include "fixtures/DesignTables.h"
#include "fixtures/PostCounter.h"
#include "fixtures/TempDir.h"
#include "rules/Common/FightStateHooks.h"
#include "rules/GameData/ConfigDataManager.h"

namespace rules_test {

using Json = nlohmann::ordered_json;

// 2024-03-01 12:00:00 UTC.
inline const engine::DeviceClock::UtcTime Noon =
    std::chrono::sys_days(std::chrono::year(2024) / 3 / 1) + std::chrono::hours(12);

// An engine with a fake clock, fresh player records and the design tables the rules read: the shipped ones, each
// replaceable by a small table written in the test before Load(). The fight-state hooks are back to their defaults.
class World {
 public:
  World() {
    engine::DeviceClock::Current().SetFake(Noon);
    Player::Instance().userInfo = std::make_unique<UserInfo>();
    Player::Instance().userInfoEvent = std::make_unique<UserInfoEvent>();
    engine::ContentLoader::Current().SetAssetsRoot(assets.Path());
    for (const std::string& key : fixtures::CoreTableKeys()) {
      std::filesystem::path shipped = std::filesystem::path(LB_SOURCE_DIR) / "assets" / (key + ".json");
      std::filesystem::copy_file(shipped, assets / (key + ".json"));
    }
    FightStateHooks::CurrentGameState = [this] { return gameState; };
    FightStateHooks::IsWin = [this] { return isWin; };
    FightStateHooks::ResetGameState = [this] { ++fightResets; };
  }
  ~World() {
    FightStateHooks::CurrentGameState = [] { return GameState::Lobby; };
    FightStateHooks::IsWin = [] { return false; };
    FightStateHooks::ResetGameState = [] {};
  }

  // Rewrites a table before Load().
  template <class T>
  void Edit(const std::function<void(Json&)>& edit) {
    fixtures::EditTable<T>(assets, edit);
  }
  // Replaces one array of a table.
  template <class T>
  void Rows(const std::string& array, Json rows) {
    Edit<T>([&](Json& table) { table[array] = std::move(rows); });
  }

  // Loads every table through the table manager, stepping frames until the loads are done.
  void Load();

  UserInfo& User() { return Player::CurrentUser(); }
  UserInfoEvent& Event() { return Player::CurrentUserEvent(); }
  int Badge(BadgeType type) { return NotificationCenter::Instance().GetBadgeData(type); }

  engine::Engine engine;
  fixtures::TempDir assets;
  GameState gameState = GameState::Lobby;
  bool isWin = false;
  int fightResets = 0;
};

using fixtures::PostCounter;

// Rows of the small tables tests write.
Json UnitRow(int unitId, float hp, float damage, std::int64_t unlockValue = 0);
Json Resource(ResourceID type, std::int64_t value);
struct LineUp {
  int first = 0;
  int second = 0;
  int third = 0;
  int baseId = 0;
  int baseLevel = 1;
};
Json AgeRow(int ageId, int age, LineUp player, LineUp enemy, Json evolvePrice);
Json TimelineRow(int timeline, const std::vector<int>& ageIds);
Json UpgradeRow(int level, Json foodPrice, std::int64_t playerHp, Json hpPrice);
Json TalentNode(int nodeId, StatType statType, const std::vector<float>& accumulate);

}  // namespace rules_test
