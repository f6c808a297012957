#include <array>
#include <string>

#include "core/UI/WidgetBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "home/MonsterUpgrade/MonsterUpgradeTab.h"
#include "modes/MonsterEvent/MonsterBattleTab.h"
#include "screens/HomeScene/Tabs/GachaTab.h"
#include "screens/HomeScene/Tabs/StoreTab.h"
#include "screens/MonsterHome/MonsterHomeScene.h"

// The event home screen's objects, by name under the screen's root:
//   Background (sprite renderer), EntityContainer, Title (text), BackButton (opens the hub),
//   ResourceBar/MonsterCoinCounter and ResourceBar/GemCounter (each with Value text and Icon image),
//   ContentView with the pages MonsterUpgradeTab (see MonsterUpgradeTabBuild.cpp), MonsterBattleTab (see
//   MonsterBattleTab.h), GachaTab (see GachaTab.h), StoreTab (see StoreTab.h), and TabBar with the buttons
//   TabUpgrade, TabBattle, TabGacha, TabStore, each a toggle with its Name text, Icon image and Badge red dot.
namespace {

struct TabSpec {
  const char* buttonName;
  const char* viewName;
  const char* nameKey;
  BadgeType badge;
};

constexpr std::array<TabSpec, 4> Tabs{{
    {"TabUpgrade", "MonsterUpgradeTab", "upgrade_tab_title", BadgeType::MonsterUpgrade},
    {"TabBattle", "MonsterBattleTab", "battle_tab_title", BadgeType::None},
    {"TabGacha", "GachaTab", "gacha_hero_tab_title", BadgeType::Gacha},
    {"TabStore", "StoreTab", "shop_tab_title", BadgeType::Store},
}};

}  // namespace

engine::Controller* MonsterHomeScene::Build(engine::GameObject& root) {
  auto* scene = root.AddComponent<MonsterHomeScene>();
  engine::Transform* top = root.transform();
  scene->spriteRenderer = engine::GameObject::Create("Background", top)->AddComponent<engine::SpriteRenderer>();
  scene->entityContainer = engine::GameObject::Create("EntityContainer", top)->transform();
  scene->titleText = AddWidget<engine::Text>(top, "Title");
  engine::Handle<MonsterHomeScene> self(scene);
  AddButton(top, "BackButton")->onClick.AddListener([self] {
    if (self) self->OnClickBackHomeScene();
  });

  engine::Transform* bar = engine::GameObject::Create("ResourceBar", top)->transform();
  scene->monsterCoinCounter = UIResource::Build(bar, "MonsterCoinCounter", ResourceID::MonsterCoin);
  scene->gemCounter = UIResource::Build(bar, "GemCounter", ResourceID::Gem);

  auto* content = AddWidget<engine::RectTransform>(top, "ContentView");
  engine::Transform* pages = content->transform();
  MonsterUpgradeTab::Create(pages);
  MonsterBattleTab::Build(pages);
  GachaTab::Build(pages);
  StoreTab::Build(pages);

  auto* tabBar = AddWidget<UITabController>(top, "TabBar");
  tabBar->contentView = content;
  tabBar->defaultTab = BattleTabIndex;
  for (const TabSpec& spec : Tabs)
    UITabBtn::Create(tabBar->transform(), spec.buttonName, spec.viewName, spec.nameKey, spec.badge);
  scene->tabController = tabBar;
  scene->battleTab = tabBar->transform()->Children().at(BattleTabIndex)->gameObject()->GetComponent<UITabBtn>();
  return scene;
}
