/*
 * Turns a stage into a kill target and counts towards it: the set-up fixes target and schedule,
 * and the kill that meets the target starts the shared win routine, which comes back here for the
 * grant and then the collect popup.
 */
#include "modes/Scenes/DungeonScene/KillCountDungeonScene.h"

#include <string>

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/scenes/SceneManager.h"

void KillCountDungeonScene::PrepareStage() {
  if (titleText) titleText->text = LocalizationUtils::GetGeneralLocalized(titleKey);
  const int stage = mode().CurrentStage();
  _maxNumber = PlannedKills(stage);
  _killedNumber = 0;
  UpdateNumberText();
  ResetSchedule(Schedule(stage));
}

void KillCountDungeonScene::UpdateNumberText() {
  if (numberText) numberText->text = LocalizationUtils::GetGeneralLocalized(defeatedKey, _killedNumber, _maxNumber);
}

void KillCountDungeonScene::OnKillEnemy() {
  ++_killedNumber;
  UpdateNumberText();
  // Tested after the increment, so a target of 3 is met by the third kill and a fourth no longer
  // matches.
  if (_killedNumber == _maxNumber) StartWin();
}

void KillCountDungeonScene::GrantReward(const DungeonAgeData& wonStage) {
  _reward = wonStage.rewardData;
  Player::CurrentUser().AddResource(_reward.resourceType, _reward.value, false);
}

void KillCountDungeonScene::FinishWin() {
  // The reset is handed to the popup as its callback, not run here.
  if (engine::SceneManager* scenes = manager())
    scenes->ShowPopup(std::string(SceneName::CollectPopup), _reward, {},
                      [] { GameServices::Instance().ResetGamePlayDungeon(); });
}
