/*
 * Runs the shared battle screen on the monster event's record. The set-up reads the enemy age once
 * per table, for title, ambience and schedule, then starts the game play, the food production and
 * finally the skills. At the end of a fight the base class does its part first, and the event
 * record and the in-game coins are settled after it.
 */
#include "modes/Scenes/MonsterBattleScene/MonsterBattleScene.h"

#include <string>

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "rules/GameData/DesignTableOf.h"
#include "widgets/UI/Widgets/BackgroundScroller.h"

engine::Task<void> MonsterBattleScene::LoadBackground(engine::CancellationToken cancellationToken) {
  return GameServices::Instance().SetAgeMonsterBackground(spriteRenderer, cancellationToken);
}

std::vector<std::pair<int, bool>> MonsterBattleScene::UnitEntries() const {
  std::vector<std::pair<int, bool>> entries;
  for (const auto& [unitId, unlocked] : Player::CurrentUserEvent().CurrentUnits) entries.emplace_back(unitId, unlocked);
  return entries;
}

float MonsterBattleScene::FoodSpeed() const {
  float foodSpeed = 0;
  // The call needs a variable for the cost as well, but just the speed is used here; it starts at
  // 0 in case the call leaves it alone.
  ResourceData nextCost;
  Player::CurrentUserEvent().IsMaxFoodProgression(foodSpeed, nextCost);
  return foodSpeed;
}

engine::Task<void> MonsterBattleScene::InitBattle() {
  const UserInfoEvent& event = Player::CurrentUserEvent();
  // Takes the previous battle's schedule away while the title and ambience are set; the one for
  // the current enemy age follows below.
  ResetSchedule(nullptr);
  ResetFreezeAndFood();
  if (battleTitle)
    battleTitle->text = TextFormat::Format("{0} {1}", LocalizationUtils::GetGeneralLocalized("battle_tab_title"),
                                           event.curEnemyAgeIndex);
  if (std::optional<std::string> ambience =
          DesignTableOf<MonsterTimelineConfig>().GetAmbienceId(event.curEnemyAgeIndex))
    SoundManager::Instance()->Play(*ambience, true);
  ResetSchedule(DesignTableOf<MonsterSpawnConfig>().GetCurrentSpawnElement(event.curEnemyAgeIndex));
  ShowBottomPanel();
  GameServices::Instance().InitMonsterGamePlay(coinPanelRect, foodPanelRect, parentPanel, DestroyToken()).Forget();
  // Read once, so the food offered for an ad and the production rate rest on the same value.
  const float foodSpeed = FoodSpeed();
  UpdateWatchAdsButton();
  if (resourceAdsText) resourceAdsText->text = "+" + std::to_string(AdFoodAmount(foodSpeed));
  ReloadHeroUI();
  SetFoodSpeed(foodSpeed);
  // The event fights without the battle hero.
  if (heroSpawnButton) heroSpawnButton->SetActive(false);
  co_await InitSkills();
}

void MonsterBattleScene::OnEndGame() {
  if (backgroundScroller) backgroundScroller->gameObject()->SetActive(false);
  BaseBattleScene::OnEndGame();
  EndBattle();
}

void MonsterBattleScene::EndBattle() {
  UserInfoEvent& event = Player::CurrentUserEvent();
  UserInfo& user = Player::CurrentUser();
  if (GameServices::Instance().isWin && event.CanEvolveEnemyState()) event.EvolveEnemyState();
  // Coins left from the fight are kept: the compensation is for a balance of exactly 0. The
  // enemy's evolution stands above this return so that it does not depend on the coins.
  if (user.GetResource(ResourceID::CoinInGame) != 0) return;
  const auto& ages = DesignTableOf<MonsterTimelineConfig>().items;
  // Ages count from 1 and rows from 0, so age 3 reads row 2. Age 0 gives -1, which the range check
  // below turns into no compensation.
  const int row = event.CurPlayerAgeIndex - 1;
  if (row >= 0 && row < static_cast<int>(ages.size()))
    user.SetResource(ResourceID::CoinInGame, ages[static_cast<std::size_t>(row)].compensateCoin);
}

void MonsterBattleScene::OnLobby() {
  if (engine::SceneManager* scenes = manager()) scenes->GoBack(std::string(SceneName::MonsterHomeScene));
}
