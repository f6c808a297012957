/*
 * Runs the home screen's battle page: choosing the enemy age, starting a battle and showing the
 * offers that apply. ReloadUI is the entry point after a tab switch; it redraws the general part,
 * then the monster event, then the offer buttons. Title and background are not touched directly
 * but posted as messages that the home screen handles. Base placement is a cancellable task
 * restarted on each reload, and the flash sale popups wait for the coin sequence to call back.
 */
#include "screens/HomeScene/Tabs/BattleTab.h"

#include <string>

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/Haptic/HapticController.h"
#include "core/Time/NetworkChecker.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Quest/QuestHelper.h"
#include "rules/Store/StoreHelper.h"
#include "services/Tracking/RemoteConfigInterstitialUtils.h"
#include "widgets/Common/BattleCoinConversion.h"

namespace {

void Open(std::string_view popup) {
  if (auto* manager = engine::SceneManager::Instance()) manager->ShowPopup(std::string(popup));
}

void SetShown(const engine::Handle<engine::GameObject>& button, bool shown) {
  if (button) button->SetActive(shown);
}

// The offer of that pack runs now.
bool IsPackActive(const FlashSalePackIAP& pack) {
  // A pack with no save record counts as not running. The length comes from the pack, so the
  // record alone can't tell whether the offer is still on.
  const FlashSaleData* record = Player::CurrentUser().FlashSaleSaveData().Find(pack.id);
  return record && record->IsFlashSalePackActive(pack.packDuration);
}

}  // namespace

void BattleTab::Awake() {
  if (battleButton) battleButton->onClick.AddListener([this] { StartBattle(); }, this);
  if (previousEnemyStateBtn) previousEnemyStateBtn->onClick.AddListener([this] { PreviousEnemyState(); }, this);
  if (nextEnemyStateBtn) nextEnemyStateBtn->onClick.AddListener([this] { NextEnemyState(); }, this);
  if (settingBtn) settingBtn->onClick.AddListener([this] { SettingOnClick(); }, this);
  BattleCoinConversion::FirstShow(blackCanvas.Get());
  // This listener stays from Awake to OnDestroy, so the offer buttons follow the event even while
  // the page is disabled. The language listener lasts only from OnEnable to OnDisable, because a
  // disabled page must not overwrite the title of the page in front.
  NotificationCenter::Instance().Add(NT::UpdateFlashSaleEvent, this, &BattleTab::UpdateFlashSalesEvent);
}

void BattleTab::OnDestroy() {
  NotificationCenter::Instance().Remove(NT::UpdateFlashSaleEvent, this, &BattleTab::UpdateFlashSalesEvent);
}

void BattleTab::OnEnable() { NotificationCenter::Instance().Add(NT::ChangeLanguage, this, &BattleTab::ChangeLanguage); }

void BattleTab::OnDisable() {
  NotificationCenter::Instance().Remove(NT::ChangeLanguage, this, &BattleTab::ChangeLanguage);
  // A placement still loading would land in whatever container the next screen sets.
  StopInitBase();
}

void BattleTab::ReloadUI() {
  ReloadGeneralUI();
  UpdateMonsterEventUI();
  UpdateFlashSalesEvent();
}

void BattleTab::ChangeLanguage() {
  NotificationCenter::Instance().Post(
      NT::UpdateTitleUI,
      Hashtable{{HashTableData::TitleText, LocalizationUtils::GetGeneralLocalized("battle_tab_title")}});
}

void BattleTab::PreviousEnemyState() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  // There is no range check here: the step relies on ReloadGeneralUI having hidden the arrow when
  // CanPrevious is false. Any other caller must ask CanPrevious first, and CanNext before
  // NextEnemyState.
  Player::CurrentUser().curEnemyAgeIndex -= 1;
  ReloadGeneralUI();
}

void BattleTab::NextEnemyState() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  Player::CurrentUser().curEnemyAgeIndex += 1;
  ReloadGeneralUI();
}

void BattleTab::SettingOnClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  Open(SceneName::SettingPopup);
}

void BattleTab::StartBattle() {
  // Both conditions must hold to stop the start: enough battles counted and no internet. The
  // return comes before the count, the state and the tutorial change, so a refused start leaves no
  // trace.
  if (RemoteConfigInterstitialUtils::Instance().IsEnoughBattleCount() && !NetworkChecker::HasInternet()) {
    Open(SceneName::InternetRequiredPopup);
    return;
  }
  HapticController::Instance()->VibrateOne(HapticLevel::NORMAL);
  SoundManager::Instance()->Play(SoundName::START_BATTLE, false);
  UserInfo& user = Player::CurrentUser();
  // The count goes up before the message goes out, so a listener reads the new value. On the third
  // start it already reads 3, the number the store's lock is built with.
  user.BattleCount += 1;
  NotificationCenter::Instance().Post(NT::LockFeatureBattleCountUI);
  GameServices::Instance().SetGameState(GameState::Battle);
  // The tutorial step is completed before its message is posted, so listeners find it done.
  user.Tutorial.Complete(SoftTutorialType::FirstBattle);
  NotificationCenter::Instance().Post(NT::CompleteTutorialIfStart);
  if (auto* manager = engine::SceneManager::Instance()) manager->PushScreen(std::string(SceneName::BattleScene));
}

// Shared by the page reload and both arrows, so everything that depends on the chosen enemy age is
// refreshed here: background, bases and the arrows themselves.
void BattleTab::ReloadGeneralUI() {
  NotificationCenter::Instance().Post(NT::ChangeBackgroundImage);
  InitBase();
  ChangeLanguage();
  UserInfo& user = Player::CurrentUser();
  if (previousEnemyStateBtn) previousEnemyStateBtn->gameObject()->SetActive(user.CanPrevious());
  if (nextEnemyStateBtn) nextEnemyStateBtn->gameObject()->SetActive(user.CanNext());
  if (user.canShowRateUs) {
    user.dateShowRate = TimeManager::Now();
    // Cleared before the popup opens, so the next reload, even one from an arrow tap, doesn't ask
    // again. isShowSuggest below works the same way.
    user.canShowRateUs = false;
    Open(SceneName::RateUsPopup);
  }
  // The coin sequence may outlast the page, so its callback checks a handle before it opens
  // offers.
  engine::Handle<BattleTab> self(this);
  BattleCoinConversion::Run(blackCanvas.Get(), ResourceID::Coin, engine::Handle<engine::Component>(this), [self] {
    if (!self) return;
    self->CheckCanTriggerFlashSaleTimeline();
    self->ProcessFlashSaleIAP();
  });
  if (user.isShowSuggest) {
    user.isShowSuggest = false;
    Open(SceneName::StuckSuggest);
  }
}

void BattleTab::InitBase() {
  // Two quick taps from age index 0 to 2 start two placements; the one for 1 is cancelled before
  // the one for 2 begins, so they don't both place bases.
  StopInitBase();
  // Linked to the destroy token, so the placement ends either with the page or through
  // StopInitBase.
  initBase = engine::CancellationSource::CreateLinked(GetCancellationTokenOnDestroy(), {});
  GameServices::Instance().InitBase(initBase->Token()).Forget();
}

void BattleTab::StopInitBase() {
  if (initBase) initBase->Cancel();
  initBase.reset();
}

void BattleTab::CheckCanTriggerFlashSaleTimeline() {
  if (!Player::CurrentUser().CanTriggerFlashSaleTimeline(GameServices::Instance().isWin)) return;
  Open(SceneName::FlashSaleTimelinePopup);
  // The button is set again here because the reload may have set it before this offer came up.
  UpdateTimelineButton();
}

void BattleTab::ProcessFlashSaleIAP() {
  UserInfo& user = Player::CurrentUser();
  // The three checks are independent, so one call can open more than one popup.
  if (user.CanRePopupFlashSaleOne()) Open(SceneName::RuneFlashSaleOnePopup);
  if (user.CanTriggerFlashSaleTwo()) Open(SceneName::RuneFlashSaleTwoPopup);
  if (user.CanTriggerFlashSaleThree()) Open(SceneName::RuneFlashSaleThreePopup);
}

void BattleTab::UpdateMonsterEventUI() {
  UserInfo& user = Player::CurrentUser();
  // The call needs this out argument; its value is not used here.
  std::int64_t step = 0;
  if (Player::CurrentUserEvent().IsMonsterEventAvailable(step) && user.CurrentTimeLine > 2) {
    if (monsterEventButton) monsterEventButton->gameObject()->SetActive(true);
    return;
  }
  // Reached when the event is unavailable or the player is on timeline 2 or lower. It resets the
  // event's pack, progress and quests, so a mere page reload changes player data, and does so
  // again on each later reload.
  user.ResetMonsterEventPack();
  Player::CurrentUserEvent().ResetMonsterEvent();
  QuestHelper::ResetEventQuestData();
  if (monsterEventButton) monsterEventButton->gameObject()->SetActive(false);
}

void BattleTab::UpdateTimelineButton() {
  // A running offer is not enough: the previous game state must also be EndGame.
  SetShown(flashSaleTimelineButton, IsPackActive(StoreHelper::GetFlashSaleTimelinePack()) &&
                                        GameServices::Instance().PreGameState == GameState::EndGame);
}

void BattleTab::UpdateFlashSalesEvent() {
  UserInfo& user = Player::CurrentUser();
  SetShown(flashSaleOneButton, IsPackActive(StoreHelper::GetFlashSaleOnePack()));
  SetShown(flashSaleTwoButton, IsPackActive(StoreHelper::GetFlashSaleTwoPack()));
  SetShown(flashSaleThreeButton, IsPackActive(StoreHelper::GetFlashSaleThreePack()));
  UpdateTimelineButton();
  // Each rune list is processed before it is read, so its button reflects the list as that call
  // leaves it.
  user.ProcessFlashSalePurple();
  SetShown(flashSaleRunePurpleButton, !user.PurpleRuneFlashSale.empty());
  user.ProcessFlashSaleGold();
  SetShown(flashSaleRuneGoldButton, !user.GoldRuneFlashSale.empty());
}
