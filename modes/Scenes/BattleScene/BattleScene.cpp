/*
 * Sets up a campaign battle from the player's record, feeds the enemy schedule into the spawns and
 * settles the result. InitBattle starts the placing of the bases without waiting for it, so
 * CanSpawnScheduled holds the schedule until the enemy base exists. The food speed drives both the
 * steady production and the size of the ad reward. Ad cooldowns are counted in battles, not
 * seconds, and move on once in each InitBattle. At EndGame the shared clean-up runs first, then
 * EndBattle updates the record and reports the battle.
 */
#include "modes/Scenes/BattleScene/BattleScene.h"

#include <cmath>
#include <string>

#include "battle/Common/SaturatedInt.h"
#include "battle/GameServices/GameServices.h"
#include "battle/TowerLogic/TowerController.h"
#include "core/Data/Player.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "rules/GameData/DesignTableOf.h"
#include "services/Mediation/AdsManager.h"
#include "services/Mediation/RewardAdFor.h"
#include "services/Tracking/FirebaseManager.h"
#include "widgets/UI/Widgets/BackgroundScroller.h"

namespace {

const engine::Vector3 SpawnOffset{0, 0.5f, 0};
constexpr int FreeFoodBattle = 2;
constexpr int FreeFoodAmount = 2;
// Seconds of food the extra-food ad gives.
constexpr float AdFoodSeconds = 50;
constexpr int AdCoolDownBattles = 3;
constexpr int UpgradeAdCoolDownBattles = 4;

bool ReportsBattleStart(int battleCount) {
  for (int reported : {3, 5, 10, 15, 20})
    if (battleCount == reported) return true;
  return false;
}

// The enemy base's hit points left, in percent of the age's full hit points; 0 when the age has none, when the
// base is not there (the battle ended before it was placed) or when it fell below 0.
int RemainingEnemyBasePercent(const TimelineConfig& timeline, const UserInfo& user) {
  const std::int64_t full = timeline.GetEnemyHp(user.CurrentTimeLine, user.curEnemyAgeIndex);
  const TowerController* base = GameServices::Instance().enemyTower.Get();
  if (full <= 0 || !base) return 0;
  // With 200 full hit points and 50 left this gives 25. The base is measured against the table's
  // value, not against a maximum of its own.
  const float percent = base->CurrentHp * 100 / static_cast<float>(full);
  return percent > 0 ? SaturatedInt(percent) : 0;
}

// Zero means no cooldown and stays zero. A counter at 1 goes to 2, then 3, and on the third call
// reaches 4 and returns to 0.
void AdvanceUpgradeAdCoolDown(int& coolDown) {
  if (coolDown >= 1) coolDown += 1;
  if (coolDown >= UpgradeAdCoolDownBattles) coolDown = 0;
}

}  // namespace

void BattleScene::OnCreated() {
  BaseBattleScene::OnCreated();
  if (watchAdsButton) watchAdsButton->onClick.AddListener([this] { OnViewAdsClick(); }, this);
  if (freeFoodButton) freeFoodButton->onClick.AddListener([this] { OnFreeFoodClick(); }, this);
}

engine::Task<void> BattleScene::LoadBackground(engine::CancellationToken cancellationToken) {
  return GameServices::Instance().SetAgeBackground(spriteRenderer, cancellationToken);
}

void BattleScene::UpdatePauseButton() {
  if (pauseButton) pauseButton->gameObject()->SetActive(Player::CurrentUser().CanActivePauseButton());
}

int BattleScene::AdFoodAmount(float foodSpeed) { return SaturatedInt(std::nearbyint(foodSpeed * AdFoodSeconds)); }

float BattleScene::FoodSpeed() const {
  float foodSpeed = 0;
  ResourceData nextCost;
  // Called for the speed it writes into its first argument; the returned flag and the next cost
  // are not used here.
  Player::CurrentUser().IsMaxFoodProgression(foodSpeed, nextCost);
  return foodSpeed;
}

std::vector<std::pair<int, bool>> BattleScene::UnitEntries() const {
  std::vector<std::pair<int, bool>> entries;
  for (const auto& [unitId, unlocked] : Player::CurrentUser().CurrentUnits) entries.emplace_back(unitId, unlocked);
  return entries;
}

engine::Task<void> BattleScene::InitBattle() {
  UserInfo& user = Player::CurrentUser();
  // Emptied before the age is looked up, so an age without data leaves no entries of the previous
  // battle behind.
  ResetSchedule(nullptr);
  ResetFreezeAndFood();
  if (ReportsBattleStart(user.BattleCount)) FirebaseManager::Instance()->TrackBattleStart(user.BattleCount);
  if (battleTitle)
    battleTitle->text = TextFormat::Format("{0} {1}", LocalizationUtils::GetGeneralLocalized("battle_tab_title"),
                                           user.curEnemyAgeIndex);
  if (const AgeData* age = DesignTableOf<TimelineConfig>().GetAgeData(user.CurrentTimeLine, user.curEnemyAgeIndex)) {
    SoundManager::Instance()->Play(age->ambienceId, true);
    ResetSchedule(DesignTableOf<SpawnConfig>().GetCurrentSpawnElement(age->ageId));
  }
  ShowBottomPanel();
  // Not awaited: the rest of the set-up goes on while the bases are being placed.
  GameServices::Instance().InitGamePlay(coinPanelRect, foodPanelRect, parentPanel, DestroyToken()).Forget();
  const float foodSpeed = FoodSpeed();
  UpdateWatchAdsButton();
  AdvanceUpgradeAdCoolDown(user.adsUpgradeFoodCoolDown);
  AdvanceUpgradeAdCoolDown(user.adsUpgradeHpCoolDown);
  if (freeFoodButton) freeFoodButton->gameObject()->SetActive(user.BattleCount == FreeFoodBattle);
  // Uses the same formula as the reward in OnViewAdsSuccess, so the label and the food given agree
  // as long as the food speed does.
  if (resourceAdsText) resourceAdsText->text = "+" + std::to_string(AdFoodAmount(foodSpeed));
  ReloadHeroUI();
  SetFoodSpeed(foodSpeed);
  // The button hides itself when the player has no battle hero.
  if (heroSpawnButton) heroSpawnButton->SetActive(true);
  co_await InitSkills();
}

void BattleScene::UpdateWatchAdsButton() {
  const int battleCount = Player::CurrentUser().BattleCount;
  // An ad watched in the last battle left the counter at 1, so it becomes 2 here, then 3 in the
  // battle after.
  if (_adsCoolDown > 0) _adsCoolDown += 1;
  // In battles 3 to 5 the button shows whatever the cooldown or the ad availability says.
  const bool firstAdBattles = battleCount >= 3 && battleCount <= 5;
  const bool show =
      firstAdBattles || (battleCount >= 3 && _adsCoolDown == 0 && AdsManager::Instance()->IsRewardAdsAvailable());
  if (watchAdsButton) watchAdsButton->gameObject()->SetActive(show);
  // Reset only after the choice above, so the battle that reaches 3 still hides the button. After
  // an ad in battle 10, battles 11 and 12 go without and battle 13 can offer it again.
  if (_adsCoolDown >= AdCoolDownBattles) _adsCoolDown = 0;
}

bool BattleScene::CanSpawnScheduled() const {
  // The bases are placed over the frames after the set-up; enemies come from the enemy base.
  return static_cast<bool>(GameServices::Instance().enemyTower);
}

void BattleScene::SpawnScheduled(const SpawnElement& element) {
  GameServices& services = GameServices::Instance();
  // Set before the unit check, because an entry with unit id 0 spawns nothing and only moves the
  // wave index.
  services.SetWaveIndex(element.waveIndex);
  if (element.unitId == 0) return;
  // Relies on CanSpawnScheduled having found the enemy base earlier in the same frame.
  const engine::Vector3 at = services.enemyTower->transform()->position() + SpawnOffset;
  for (int i = 0; i < element.count; ++i)
    services.SpawnUnit(element.unitId, at, DestroyToken(), false, false, 0, false, 0, false).Forget();
}

void BattleScene::OnViewAdsClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  // The click itself gives nothing; the food is added in the success callback.
  ShowRewardAdsFor(FoodAdPlacement, this, &BattleScene::OnViewAdsSuccess);
}

void BattleScene::OnViewAdsSuccess() {
  // Starts the battle count that UpdateWatchAdsButton carries on.
  _adsCoolDown += 1;
  Player::CurrentUser().AddResource(ResourceID::Food, AdFoodAmount(FoodSpeed()), true);
  ReloadHeroUI();
  if (watchAdsButton) watchAdsButton->gameObject()->SetActive(false);
}

void BattleScene::OnFreeFoodClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  UserInfo& user = Player::CurrentUser();
  user.AddResource(ResourceID::Food, FreeFoodAmount, true);
  ReloadHeroUI();
  if (freeFoodButton) freeFoodButton->gameObject()->SetActive(false);
  user.Tutorial.Complete(SoftTutorialType::FreeFood);
}

void BattleScene::OnEndGame() {
  // Hidden at once, while the rest of the bottom panel fades out.
  if (backgroundScroller) backgroundScroller->gameObject()->SetActive(false);
  BaseBattleScene::OnEndGame();
  EndBattle();
}

void BattleScene::EndBattle() {
  UserInfo& user = Player::CurrentUser();
  GameServices& services = GameServices::Instance();
  const TimelineConfig& timeline = DesignTableOf<TimelineConfig>();
  if (services.isWin && user.CanEvolveEnemyState()) user.EvolveEnemyState();
  // Compensation replaces a balance of exactly 0; even one coin earned keeps the earned amount. It
  // is taken from the player's own age, not the enemy's.
  if (user.GetResource(ResourceID::CoinInGame) == 0)
    if (const AgeData* own = timeline.GetAgeData(user.CurrentTimeLine, user.CurPlayerAgeIndex))
      user.SetResource(ResourceID::CoinInGame, own->compensateCoin);
  // The level is sent as one number, timeline times ten plus enemy age: timeline 2 with age 3
  // gives "23". The duration is the spawn clock, which leaves out time spent frozen.
  FirebaseManager::Instance()->TrackBattleEndEvent(
      "campaign", std::to_string(user.CurrentTimeLine * 10 + user.curEnemyAgeIndex), services.isWin,
      SaturatedInt(aiTimeSpawn()), RemainingEnemyBasePercent(timeline, user), services.foodSpend,
      user.GetResource(ResourceID::Food));
}

void BattleScene::OnLobby() {
  if (engine::SceneManager* scenes = manager()) scenes->ShowScreen(std::string(SceneName::HomeScene));
}
