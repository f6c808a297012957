#include <array>
#include <string>

#include "core/Scenes/PopupManager.h"
#include "core/UI/Badge/UIBadge.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "home/Locks/LockCover.h"
#include "home/Locks/LockFeatureBattleCount.h"
#include "home/Locks/LockFeatureTimeline.h"
#include "home/Locks/SoftTutorial.h"
#include "popups/LuckyWheel/LuckyWheelButton.h"
#include "popups/Notice/ComingSoonPopup.h"
#include "popups/Rune/RuneGachaRatePopup.h"
#include "popups/Rune/RuneTotalBoostPopup.h"
#include "popups/SevenDayLogin/SevenDayLoginButton.h"
#include "screens/HomeScene/HomeScene.h"
#include "screens/HomeScene/Tabs/BattleTab.h"
#include "screens/HomeScene/Tabs/DungeonTab.h"
#include "screens/HomeScene/Tabs/StoreTab.h"

// The home screen's objects, by name under the screen's root:
//   Background (sprite renderer), EntityContainer, Title (text),
//   ResourceBar/CoinCounter and ResourceBar/GemCounter (each with Value text and Icon image),
//   ContentView with the pages DungeonTab (see DungeonTab.h), UpgradeTab, BattleTab (see BattleTabBuild.cpp), GachaTab
//   (see GachaTab.h), StoreTab (see StoreTab.h), TabBar with the buttons TabDungeon, TabUpgrade, TabBattle,
//   TabGacha, TabStore, each a toggle with its Name text, Icon image and Badge red dot (its Mark under it), side by
//   side along the screen's bottom edge; TabStore/Lock covers the store until enough battles, TabDungeon/Lock (a
//   button with its Text) the dungeons until their timeline, each lying over its tab and taking the taps on it;
//   TabUpgrade/Tutorial/Arrow points at the upgrade page, TabGacha/Tutorial/Arrow at the gacha page. DailyRewards
//   with the LuckyWheelButton and the SevenDayLoginButton, which show and hide themselves. PopupManager with the
//   in-screen popups RuneGachaRatePopup and RuneTotalBoostPopup (inactive until shown).
namespace {

using engine::GameObject;

struct TabSpec {
  const char* buttonName;
  const char* viewName;
  const char* nameKey;
  BadgeType badge;
};

constexpr std::array<TabSpec, 5> Tabs{{
    {"TabDungeon", "DungeonTab", "dungeon_tab_title", BadgeType::Dungeon},
    {"TabUpgrade", "UpgradeTab", "upgrade_tab_title", BadgeType::Upgrade},
    {"TabBattle", "BattleTab", "battle_tab_title", BadgeType::None},
    {"TabGacha", "GachaTab", "gacha_hero_tab_title", BadgeType::Gacha},
    {"TabStore", "StoreTab", "shop_tab_title", BadgeType::Store},
}};

constexpr int StoreUnlockBattles = 3;
constexpr int DungeonUnlockTimeline = 2;
constexpr float TabBarHeight = 200;

template <class T>
T* AddChild(const std::string& name, engine::Transform* parent) {
  return GameObject::Create(name, parent)->AddComponent<T>();
}

UITabBtn* TabButton(const UITabController& bar, int index) {
  return bar.transform()->Children().at(static_cast<std::size_t>(index))->gameObject()->GetComponent<UITabBtn>();
}

// The tab bar runs along the screen's bottom edge, its buttons side by side in equal widths, clear of the pages'
// controls above it.
void LayOutTabBar(UITabController& bar) {
  const engine::Screen& screen = engine::Screen::Current();
  const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
  auto* barArea = bar.gameObject()->GetComponent<engine::RectTransform>();
  if (!barArea) barArea = bar.gameObject()->AddComponent<engine::RectTransform>();
  barArea->sizeDelta = {width, TabBarHeight};
  bar.transform()->localPosition = {0, (TabBarHeight - height) / 2, 0};
  const auto& tabs = bar.transform()->Children();
  const float tabWidth = width / static_cast<float>(tabs.size());
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    auto* area = tabs[i]->gameObject()->AddComponent<engine::RectTransform>();
    area->sizeDelta = {tabWidth, TabBarHeight};
    tabs[i]->localPosition = {(static_cast<float>(i) + 0.5f) * tabWidth - width / 2, 0, 0};
  }
}

// The store opens after the third battle (or at once when the remote shop switch names this version); the dungeons
// with the second timeline, when the first dungeon's keys arrive. Arrows lead to the upgrade page and, once the gems
// pay for a rune draw, to the gacha page.
void AddLocksAndArrows(const UITabController& bar) {
  UITabBtn* store = TabButton(bar, HomeScene::StoreTabIndex);
  GameObject* storeLock = GameObject::Create("Lock", store->transform());
  auto* battles = storeLock->AddComponent<LockFeatureBattleCount>();
  battles->battleCount = StoreUnlockBattles;
  battles->toggle = store->gameObject()->GetComponent<engine::Toggle>();
  battles->uiTabBtn = store;
  battles->additionControlByRemoteConfigShop = true;
  CoverControl(*storeLock, *store->gameObject());

  UITabBtn* dungeon = TabButton(bar, HomeScene::DungeonTabIndex);
  GameObject* dungeonLock = GameObject::Create("Lock", dungeon->transform());
  auto* timeline = dungeonLock->AddComponent<LockFeatureTimeline>();
  timeline->timelineCondition = DungeonUnlockTimeline;
  timeline->timelineText = AddChild<engine::Text>("Text", dungeonLock->transform());
  timeline->toastButton = dungeonLock->AddComponent<engine::Button>();
  CoverControl(*dungeonLock, *dungeon->gameObject());

  UI::Tutorial::SoftTutorial::AddTo(TabButton(bar, HomeScene::UpgradeTabIndex)->transform(),
                                    SoftTutorialType::FirstUpgradeTab);
  UI::Tutorial::SoftTutorial::AddTo(TabButton(bar, HomeScene::GachaTabIndex)->transform(),
                                    SoftTutorialType::FirstGacha);
}

}  // namespace

engine::Controller* HomeScene::Build(GameObject& root) {
  auto* scene = root.AddComponent<HomeScene>();
  engine::Transform* top = root.transform();
  scene->spriteRenderer = AddChild<engine::SpriteRenderer>("Background", top);
  scene->entityContainer = GameObject::Create("EntityContainer", top)->transform();
  scene->titleText = AddChild<engine::Text>("Title", top);

  engine::Transform* bar = GameObject::Create("ResourceBar", top)->transform();
  scene->coinCounter = UIResource::Build(bar, "CoinCounter", ResourceID::Coin);
  scene->gemCounter = UIResource::Build(bar, "GemCounter", ResourceID::Gem);

  // The pages stand ready under the content area, so the gacha and upgrade pages exist before their first opening.
  auto* content = AddChild<engine::RectTransform>("ContentView", top);
  engine::Transform* pages = content->transform();
  DungeonTab::Build(pages);
  scene->upgradeTabUI = UpgradeTab::Create(pages);
  BattleTab::Build(pages);
  scene->gachaTabUI = GachaTab::Build(pages);
  StoreTab::Build(pages);

  auto* tabBar = AddChild<UITabController>("TabBar", top);
  tabBar->contentView = content;
  tabBar->defaultTab = BattleTabIndex;
  for (const TabSpec& spec : Tabs)
    UITabBtn::Create(tabBar->transform(), spec.buttonName, spec.viewName, spec.nameKey, spec.badge);
  LayOutTabBar(*tabBar);
  AddLocksAndArrows(*tabBar);
  scene->tabController = tabBar;

  engine::Transform* dailyRewards = GameObject::Create("DailyRewards", top)->transform();
  LuckyWheelButton::Build(dailyRewards);
  SevenDayLoginButton::Build(dailyRewards);

  // The in-screen popups of the rune and evolution pages, reached through the screen's popup manager.
  auto* popups = AddChild<PopupManager>("PopupManager", top);
  popups->runeGachaRatePopup = RuneGachaRatePopup::Build(top);
  popups->runeTotalBoostPopup = RuneTotalBoostPopup::Build(top);
  popups->comingSoonPopup = ComingSoonPopup::Build(top);
  return scene;
}
