/*
 * Ties the home screen's tab bar, title, background and counters to the player's data and to the
 * notification hub. Showing the screen adds the listeners, refreshes the red dots and opens popups
 * that are due; hiding it takes the listeners out again. A tab switch reaches OnTabChanged, which
 * reloads the page now in front and remembers its index for the next showing. Other screens and
 * pages steer this one by posting hub messages, so such requests are heard only between OnShow and
 * OnHide.
 */
#include "screens/HomeScene/HomeScene.h"

#include <string>

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/device/Camera.h"
#include "engine/device/Screen.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Common/BadgeRules.h"
#include "rules/GameData/DungeonHelper.h"
#include "rules/Store/StoreHelper.h"
#include "rules/Upgrade/UpgradeHelper.h"
#include "screens/HomeScene/Tabs/BattleTab.h"
#include "screens/HomeScene/Tabs/DungeonTab.h"
#include "screens/HomeScene/Tabs/StoreTab.h"
#include "services/Mediation/AdsManager.h"
#include "services/Tracking/FirebaseManager.h"

// Adding and removing walk this one list, so a listener entered here is also taken out on hide.
// The callers' lambdas take the handler as auto because ReloadTitleUI has a Hashtable parameter
// and the others have none.
template <class Apply>
void HomeScene::ForEachListener(Apply apply) {
  apply(NT::GameStateChanged, &HomeScene::ReloadUI);
  apply(NT::UpdateTitleUI, &HomeScene::ReloadTitleUI);
  apply(NT::ChangeBackgroundImage, &HomeScene::SetBackgroundImage);
  apply(NT::SkipTimelineEvent, &HomeScene::ChangeToUpgradeTab);
  apply(NT::ChangeToShopTab, &HomeScene::ChangeToShopTab);
  apply(NT::ChangeToUpgradeTab, &HomeScene::ChangeToUpgradeTab);
  apply(NT::ChangeToGachaTab, &HomeScene::ChangeToGachaTab);
  apply(NT::InterstitialShowed, &HomeScene::CheckOnInterstitialShowed);
}

void HomeScene::OnCreated() {
  if (engine::Camera* camera = engine::Camera::main()) {
    const auto& screen = engine::Screen::Current();
    // The size grows with height over width: 1080 by 1920 gives 1.78 * 5.4 = 9.6, and 1080 by 2400
    // gives 12. The casts come before the division so that the ratio keeps its fraction, and a
    // zero width leaves the camera as it was.
    if (screen.width > 0)
      camera->orthographicSize =
          static_cast<float>(screen.height) / static_cast<float>(screen.width) * CameraSizePerAspect;
  }
  // Set before the bar's own start selects its default page, so that selection is reloaded and recorded too.
  if (tabController) {
    // The callback keeps a handle and tests it on each call, so a tab change reported after the
    // screen is gone does nothing.
    engine::Handle<HomeScene> self(this);
    tabController->OnTabChanged = [self](IUITabContentDelegate* sender) {
      if (self) self->OnTabChanged(sender);
    };
  }
}

void HomeScene::OnShow() {
  engine::Time::SetTimeScale(1);
  // The container and the listeners must be in place before a page reloads: the battle page places
  // its bases through GameServices and posts its title and background as messages to this screen.
  GameServices::Instance().EntityContainer = entityContainer;
  ForEachListener(
      [this](std::string_view key, auto handler) { NotificationCenter::Instance().Add(key, this, handler); });
  SetCounterTargets(true);
  Player::CurrentUser().ResetClickedTabSession();
  if (_currentTabIndex == BattleTabIndex && tabController) tabController->SelectTab(BattleTabIndex);
  ReloadUI();
  CheckCanSkipTimeline();
  CheckOnInterstitialShowed();
}

void HomeScene::OnHide() {
  ForEachListener(
      [this](std::string_view key, auto handler) { NotificationCenter::Instance().Remove(key, this, handler); });
  SetCounterTargets(false);
}

// The counters take the reward icons that fly while this screen is shown.
void HomeScene::SetCounterTargets(bool registered) {
  for (UIResource* counter : {coinCounter.Get(), gemCounter.Get()})
    if (counter) counter->SetFlyInTarget(registered);
}

// Runs on each showing and on each GameStateChanged message, so its steps must bear repeating. The
// tab bar is active in the lobby state only.
void HomeScene::ReloadUI() {
  if (tabController) tabController->gameObject()->SetActive(GameServices::Instance().gameState() == GameState::Lobby);
  AdsManager::Instance()->ShowBannerAd();
  NotificationCenter::Instance().Post(NT::UpdateSpeedUpAds);
  UserInfo& user = Player::CurrentUser();
  // The skill list is prepared from timeline 3 on. Forget starts the task without waiting, so the
  // red dots below may be updated before it ends.
  if (user.CurrentTimeLine > 2 && gachaTabUI && gachaTabUI->skillTab)
    gachaTabUI->skillTab->InitSkillItemsConfig().Forget();
  UpgradeHelper::UpdateUpgradeNotify();
  DungeonHelper::UpdateDungeonNotify();
  user.UpdateGachaNotify();
  StoreHelper::UpdateStoreNotify();
}

void HomeScene::ReloadTitleUI(const Hashtable& table) {
  if (titleText) titleText->text = table.Get<std::string>(HashTableData::TitleText);
}

void HomeScene::SetBackgroundImage() {
  // The load is tied to this object's destroy token, so it is cancelled rather than left to write
  // to a renderer that is gone.
  GameServices::Instance().SetAgeBackground(spriteRenderer.Get(), GetCancellationTokenOnDestroy()).Forget();
}

void HomeScene::ChangeToUpgradeTab() {
  if (!tabController) return;
  // The index constants follow the order in which Build creates the tab buttons; a new or moved
  // tab needs both changed together.
  tabController->SelectTab(UpgradeTabIndex);
  tabController->ReloadData(UpgradeTabIndex);
  if (upgradeTabUI) upgradeTabUI->ReloadUI();
}

void HomeScene::ChangeToShopTab() {
  if (!tabController) return;
  tabController->SelectTab(StoreTabIndex);
  tabController->ReloadData(StoreTabIndex);
}

void HomeScene::ChangeToGachaTab() {
  if (!tabController) return;
  tabController->SelectTab(GachaTabIndex);
  tabController->ReloadData(GachaTabIndex);
}

void HomeScene::CheckCanSkipTimeline() {
  if (Player::CurrentUser().CanSkipTimeline()) manager()->ShowPopup(std::string(SceneName::SkipTimelinePopup));
}

void HomeScene::CheckOnInterstitialShowed() {
  UserInfo& user = Player::CurrentUser();
  if (!user.PopupRemoveAds) return;
  // The flag is cleared before the popup opens, so one raising gives one popup. OnShow calls this
  // too, which catches a flag raised while the listener was out.
  user.PopupRemoveAds = false;
  manager()->ShowPopup(std::string(SceneName::RemoveAdsPack));
}

void HomeScene::PushLockNotify() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  ToastManager::Instance()->Show(LocalizationUtils::GetGeneralLocalized("not_yet_unlock"), ToastVisualType::Text, {});
}

template <class Page>
bool HomeScene::ReloadPage(IUITabContentDelegate* sender, BadgeType clickedTab, const char* analyticsName) {
  // The cast is the page test: a sender of another class gives null and false, with nothing
  // reloaded, recorded or tracked.
  auto* page = dynamic_cast<Page*>(sender);
  if (!page) return false;
  if (tabController) _currentTabIndex = tabController->SelectedTabBtnIndex();
  page->ReloadUI();
  UserInfo& user = Player::CurrentUser();
  // Opening the same page twice leaves one entry in ClickedTab, yet both openings are tracked. The
  // battle page passes None and so never enters the list.
  if (clickedTab != BadgeType::None && !HoldsTab(user.ClickedTab, clickedTab))
    user.ClickedTab.push_back(static_cast<int>(clickedTab));
  FirebaseManager::Instance()->TrackButtonClick("main_menu", analyticsName, 0);
  return true;
}

void HomeScene::OnTabChanged(IUITabContentDelegate* sender) {
  if (!sender) return;
  // A page is of one class only, so at most one of these reloads.
  ReloadPage<DungeonTab>(sender, BadgeType::Dungeon, "dungeon");
  if (ReloadPage<UpgradeTab>(sender, BadgeType::Upgrade, "upgrade"))
    Player::CurrentUser().Tutorial.Complete(SoftTutorialType::FirstUpgradeTab);
  ReloadPage<BattleTab>(sender, BadgeType::None, "battle");
  ReloadPage<GachaTab>(sender, BadgeType::Gacha, "card");
  ReloadPage<StoreTab>(sender, BadgeType::Store, "shop");
  // The bases belong to the battle page alone, so their container is switched off under the other
  // four pages.
  if (entityContainer) entityContainer->gameObject()->SetActive(dynamic_cast<BattleTab*>(sender) != nullptr);
}
