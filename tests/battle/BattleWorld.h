#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "battle/TowerLogic/TowerView.h"
#include "core/Data/Player.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/io/Json.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "fixtures/DesignTables.h"
#include "fixtures/PostCounter.h"
#include "fixtures/TempDir.h"
#include "sdk/Sdk.h"

namespace battle_test {

using Json = nlohmann::ordered_json;

// The smallest fighting object: the base controller and nothing of a unit kind.
class TestUnit : public BaseCharacterController {};

// Stands in for the double-coin popup: remembers its data and closes when asked.
class DoubleGoldProbe : public engine::Controller {
 public:
  engine::SceneData lastData;

 protected:
  void OnSet(const engine::SceneData& data) override { lastData = data; }
};

// An engine with the shipped design tables (copied, so a test may edit one before LoadTables), fresh player
// records, a scene manager with the double-coin popup, a battle screen's container and HUD panels, recorded
// haptics, and the object templates a fight asks for. Base and unit templates are registered on demand.
class BattleWorld {
 public:
  static constexpr const char* DoubleGoldName = "DoubleGoldPopup";
  // A base's dead animation before its two-second dissolve.
  static constexpr float DeadSeconds = 0.5f;

  BattleWorld();
  ~BattleWorld();

  template <class T>
  void Edit(const std::function<void(Json&)>& edit) {
    fixtures::EditTable<T>(assets, edit);
  }
  void LoadTables();

  // A base template under `baseId`: a TowerController with its view, a dead animation and a flashing material.
  void RegisterBase(int baseId, engine::Vector3 placement = {});
  // A unit template under its visual id.
  void RegisterUnit(int visualId);
  // Both bases of the record's current campaign age, and those of the event's.
  void RegisterCampaignBases();
  void RegisterEventBases();
  // A sound the sound player knows, so its plays can be seen.
  void AddSound(const std::string& id, bool music = false);
  bool IsPlaying(const std::string& id) const;

  // Steps until the task is done; its result (or its exception rethrown).
  template <class T>
  decltype(auto) Run(const engine::Task<T>& task, int maxFrames = 20) {
    engine.StepUntil([&] { return task.IsCompleted(); }, maxFrames);
    return task.Result();
  }
  engine::Task<void> StartCampaign();

  UserInfo& User() { return Player::CurrentUser(); }
  UserInfoEvent& Event() { return Player::CurrentUserEvent(); }
  GameServices& Services() { return GameServices::Instance(); }
  DoubleGoldProbe* DoubleGold() const { return scenes->Find<DoubleGoldProbe>(DoubleGoldName); }
  bool DoubleGoldOpen() const { return scenes->IsPopupOpen(DoubleGoldName); }

  engine::Engine engine;
  fixtures::TempDir assets;
  fixtures::TempDir dataDir;  // the device's data folder: settings and saves
  std::shared_ptr<sdk::SimHapticsSdk> haptics = std::make_shared<sdk::SimHapticsSdk>();
  engine::SceneManager* scenes = nullptr;
  engine::Transform* container = nullptr;
  engine::RectTransform* hud = nullptr;
  engine::RectTransform* coinPanel = nullptr;
  engine::RectTransform* foodPanel = nullptr;
};

using fixtures::PostCounter;

}  // namespace battle_test
