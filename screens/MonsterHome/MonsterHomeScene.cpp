/*
 * Runs the monster event's home screen: its camera, its tab pages and its links to the shared
 * services. OnCreated sets up what lasts for the screen's life, while OnShow and OnHide add and
 * withdraw the listeners and counter targets in pairs. A tab choice comes back through the
 * controller's callback to OnTabChanged, which reloads the page and shows the battle entities only
 * for the battle page. ReloadUI also runs on each game state change while the screen is shown.
 */
#include "screens/MonsterHome/MonsterHomeScene.h"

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
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Camera.h"
#include "engine/device/Screen.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "home/MonsterUpgrade/MonsterUpgradeTab.h"
#include "modes/MonsterEvent/MonsterBattleTab.h"
#include "rules/Store/StoreHelper.h"
#include "rules/Upgrade/UpgradeHelper.h"
#include "screens/HomeScene/Tabs/GachaTab.h"
#include "screens/HomeScene/Tabs/StoreTab.h"
#include "services/Mediation/AdsManager.h"

namespace {

// The key is looked up at the moment of the click, so the toast follows the language then in use.
void ShowTextToast(const char* key) {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  ToastManager::Instance()->Show(LocalizationUtils::GetGeneralLocalized(key), ToastVisualType::Text, {});
}

}  // namespace

void MonsterHomeScene::OnCreated() {
  if (engine::Camera* camera = engine::Camera::main()) {
    const auto& screen = engine::Screen::Current();
    // Guards the division against a zero width. Both sides are cast first, because 1920 / 1080 in
    // integers would give 1 instead of about 1.78; a taller screen thus gets a proportionally
    // larger camera size.
    if (screen.width > 0)
      camera->orthographicSize =
          static_cast<float>(screen.height) / static_cast<float>(screen.width) * CameraSizePerAspect;
  }
  Player::CurrentUserEvent().CheckFixBugEvent();
  // Set before the bar's own start selects its default page, so that selection is reloaded too.
  if (tabController) {
    // The handle turns the callback into a no-op once the scene is gone.
    engine::Handle<MonsterHomeScene> self(this);
    tabController->OnTabChanged = [self](IUITabContentDelegate* page) {
      if (self) self->OnTabChanged(page);
    };
  }
}

void MonsterHomeScene::OnShow() {
  GameServices& services = GameServices::Instance();
  // Set before the listeners are added, so this change does not itself trigger ReloadUI, and
  // before the direct ReloadUI call below, which shows the tab bar only in the Lobby state.
  services.SetGameState(GameState::Lobby);
  engine::Time::SetTimeScale(1);
  services.EntityContainer = entityContainer;
  // Has to come before SelectTab, so that a title posted while the page reloads reaches
  // ReloadTitleUI.
  SetListeners(true);
  SetCounterTargets(true);
  if (tabController) tabController->SelectTab(BattleTabIndex);
  // Sets the battle button's toggle as well, so the bar and the open page agree each time the
  // screen returns.
  if (battleTab && battleTab->toggle) battleTab->toggle->SetIsOn(true);
  ReloadUI();
}

void MonsterHomeScene::OnHide() {
  SetListeners(false);
  SetCounterTargets(false);
}

// Both branches name the same three subjects and methods. A listener added to one must be added to
// the other, or it would stay registered after the screen is hidden.
void MonsterHomeScene::SetListeners(bool add) {
  NotificationCenter& hub = NotificationCenter::Instance();
  if (add) {
    hub.Add(NT::GameStateChanged, this, &MonsterHomeScene::ReloadUI);
    hub.Add(NT::UpdateTitleUI, this, &MonsterHomeScene::ReloadTitleUI);
    hub.Add(NT::ChangeBackgroundImage, this, &MonsterHomeScene::SetBackgroundImage);
  } else {
    hub.Remove(NT::GameStateChanged, this, &MonsterHomeScene::ReloadUI);
    hub.Remove(NT::UpdateTitleUI, this, &MonsterHomeScene::ReloadTitleUI);
    hub.Remove(NT::ChangeBackgroundImage, this, &MonsterHomeScene::SetBackgroundImage);
  }
}

void MonsterHomeScene::SetCounterTargets(bool registered) {
  // A counter that is not set yields null and is skipped. OnHide passes false, so rewards no
  // longer fly to counters that are out of sight.
  for (UIResource* counter : {monsterCoinCounter.Get(), gemCounter.Get()})
    if (counter) counter->SetFlyInTarget(registered);
}

void MonsterHomeScene::ReloadUI() {
  if (tabController) tabController->gameObject()->SetActive(GameServices::Instance().gameState() == GameState::Lobby);
  AdsManager::Instance()->ShowBannerAd();
  UpgradeHelper::UpdateMonsterUpgradeNotify();
  StoreHelper::UpdateStoreNotify();
}

void MonsterHomeScene::ReloadTitleUI(const Hashtable& table) {
  if (titleText) titleText->text = table.Get<std::string>(HashTableData::TitleText);
}

void MonsterHomeScene::SetBackgroundImage() {
  // The background is set asynchronously and not awaited; the token ties that work to this scene's
  // lifetime.
  GameServices::Instance().SetAgeMonsterBackground(spriteRenderer.Get(), GetCancellationTokenOnDestroy()).Forget();
}

void MonsterHomeScene::OnTabChanged(IUITabContentDelegate* page) {
  // Each cast gives null for the wrong class, and the lambda then returns false without touching
  // anything. On a match it stores the index before the reload, so the page can already read it.
  auto reload = [&](auto* typed) {
    if (!typed) return false;
    if (tabController) _currentTabIndex = tabController->SelectedTabBtnIndex();
    typed->ReloadUI();
    return true;
  };
  auto* battle = dynamic_cast<MonsterBattleTab*>(page);
  // The chain stops at the first match: for a GachaTab the first two calls return false, the third
  // reloads it and returns true, and StoreTab is not tried. A null page fails every cast and
  // leaves the index unchanged.
  if (!reload(dynamic_cast<MonsterUpgradeTab*>(page)) && !reload(battle) && !reload(dynamic_cast<GachaTab*>(page)))
    reload(dynamic_cast<StoreTab*>(page));
  // The entities are outside the tab pages, so they have to be hidden separately when another page
  // covers the battle page.
  if (entityContainer) entityContainer->gameObject()->SetActive(battle != nullptr);
}

// Going back does not leave at once: it opens the event quest popup over this screen.
void MonsterHomeScene::OnClickBackHomeScene() {
  if (engine::SceneManager* scenes = manager()) scenes->ShowPopup(std::string(SceneName::EventQuestPopup));
}

void MonsterHomeScene::PushAvailableStatus() { ShowTextToast("not_available_feature"); }

void MonsterHomeScene::PushLockNotification() { ShowTextToast("not_yet_unlock"); }
