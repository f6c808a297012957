#pragma once
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/Mission/MissionHeroCells.h"
#include "popups/Mission/MissionItemData.h"

// The hero selection of a mission not started: every owned hero as a cell (those away on a mission disabled),
// the chosen ones in their own list with the success chance they give, and the start.
class MissionAvailablePopup : public engine::Controller {
 public:
  // MissionName, MissionDescription, DifficultText, RewardText, TimeText, SuccessChanceText, StartButton,
  // HeroesSelectedContainer, AllHeroesContainer and CloseButton.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Text> missionName;
  engine::Handle<engine::Text> missionDescription;
  engine::Handle<engine::Text> difficultText;
  engine::Handle<engine::Text> rewardText;
  engine::Handle<engine::Text> timeText;
  engine::Handle<engine::Text> successChanceText;
  engine::Handle<engine::Button> startButton;
  engine::Handle<engine::Transform> heroesSelectedContainer;
  engine::Handle<engine::Transform> allHeroesContainer;

  void Show(const MissionItemData& shown);
  void OnStartButton();
  float SuccessChance() const { return successChance; }
  const MissionHeroCells& HeroesSpawned() const { return heroesSpawned; }
  const MissionHeroCells& HeroesSelected() const { return heroesSelected; }

 protected:
  void OnSet(const engine::SceneData& given) override;
  void OnKeyBack() override;
  bool WantsUpdate() const override { return false; }

 private:
  void OnAllHeroesCell(int heroId, bool selected);
  void OnSelectedCell(int heroId, bool selected);
  void RemoveSelected(int heroId);
  void RefreshChance();

  MissionItemData data;
  float successChance = 0;
  MissionHeroCells heroesSpawned;
  MissionHeroCells heroesSelected;
};
