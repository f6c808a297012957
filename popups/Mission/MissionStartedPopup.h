/*
 * Declares the popup opened from a running mission's board row, with the snapshot that the row
 * passes to it. The popup keeps its own copy of that snapshot and uses the slot index in it to
 * reach the saved record.
 */
#pragma once
#include <string>
#include <vector>

#include "core/Utilities/Notification/Hashtable.h"
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/Mission/MissionHeroCells.h"

// A running mission: its heroes and the time left, which follows its board row's countdown, and the abort.
class MissionStartedPopup : public engine::Controller {
 public:
  struct Data {
    // Decides which ticks are accepted and which record an abort changes.
    int slotIndex = 0;
    int missionNameId = 0;
    // This text and the next two are copied as the row shows them, so the popup does no
    // calculation of its own.
    std::string successChance;
    std::string rewardInfo;
    std::string remainTime;
    // Also identifies the mission: an abort is refused once the slot's record lists other heroes.
    std::vector<int> heroIds;
  };

  // MissionName, MissionDescription, RewardText, RemainTimeText, SuccessChanceText, AbortButton,
  // HeroesAssignedContainer and CloseButton.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Text> missionName;
  engine::Handle<engine::Text> missionDescription;
  engine::Handle<engine::Text> rewardText;
  engine::Handle<engine::Text> remainTimeText;
  engine::Handle<engine::Text> successChanceText;
  engine::Handle<engine::Button> abortButton;
  engine::Handle<engine::Transform> heroesAssignedContainer;

  void Show(const Data& shown);
  void OnAbortButton();
  void UpdateRemainTimeText(const Hashtable& table);
  const MissionHeroCells& HeroCells() const { return heroCells; }

 protected:
  void OnSet(const engine::SceneData& given) override;
  void OnShow() override;
  void OnHide() override;
  void OnKeyBack() override;
  bool WantsUpdate() const override { return false; }

 private:
  Data data;
  MissionHeroCells heroCells;
};
