#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/Data/Player.h"
#include "engine/core/Engine.h"
#include "engine/scenes/SceneManager.h"
#include "fixtures/PostCounter.h"
#include "fixtures/TempDir.h"
#include "modes/Scenes/BattleScene/BattleScene.h"
#include "sdk/Sdk.h"

namespace modes_test {

// Stands in for a screen that is not under test: counts its showings.
class StubScreen : public engine::Controller {
 public:
  int shows = 0;

 protected:
  void OnShow() override { ++shows; }
};

// An engine with the shipped design tables, a new player at the first age, a scene manager with the battle
// screens and popups (the home screen a stub), started ads and analytics, and haptics that are only recorded.
class ModesWorld {
 public:
  // `editAssets`, when given, changes a copy of the shipped assets before the tables load.
  explicit ModesWorld(std::function<void(const fixtures::TempDir&)> editAssets = {});
  ~ModesWorld();
  ModesWorld(const ModesWorld&) = delete;
  ModesWorld& operator=(const ModesWorld&) = delete;

  // What the battle page's start button does: one more battle, the state Battle and the campaign screen pushed;
  // steps until both bases stand.
  BattleScene* StartBattle();
  BattleScene* Battle() const;
  void SetState(GameState state) { GameServices::Instance().SetGameState(state); }
  void Step(int frames = 1) { engine.StepFrames(frames); }
  template <class T>
  T* Popup(const char* name) const {
    return scenes->Find<T>(name);
  }
  UserInfo& User() const { return Player::CurrentUser(); }
  GameServices& Services() const { return GameServices::Instance(); }

  engine::Engine engine;
  fixtures::TempDir dataDir;
  fixtures::TempDir assets;
  std::shared_ptr<sdk::SimAdsSdk> ads = std::make_shared<sdk::SimAdsSdk>();
  std::shared_ptr<sdk::SimHapticsSdk> haptics = std::make_shared<sdk::SimHapticsSdk>();
  std::shared_ptr<sdk::SimAnalytics> analytics = std::make_shared<sdk::SimAnalytics>();
  // The analytics events of that name, in order.
  std::vector<sdk::AnalyticsEvent> Events(const std::string& name) const;
  engine::SceneManager* scenes = nullptr;
  engine::Transform* container = nullptr;
};

using fixtures::PostCounter;

}  // namespace modes_test
