#include <string>

#include "core/Data/QuestType.h"
#include "core/UI/WidgetBuild.h"
#include "engine/core/GameObject.h"
#include "home/MonsterUpgrade/MonsterEnhanceTab.h"
#include "home/MonsterUpgrade/MonsterEvolveTab.h"
#include "home/MonsterUpgrade/MonsterUpgradeTab.h"

// The event upgrade page's objects, by name under "MonsterUpgradeTab":
//   TabBar with the buttons TabEvolution and TabEnhance (toggles with their Name text), ContentView with the pages
//   MonsterEvolveTab and MonsterEnhanceTab.
//   MonsterEnhanceTab: FoodStatus, FoodPriceTag, FoodUpgradeButton (held), BaseHpTitle, BaseHpStatus,
//   BaseHpPriceTag, BaseHpUpgradeButton (held), Tooltip, Characters with the cards EventCharacter0..2 (BgButton,
//   Icon, Name, PurchaseButton with PriceTag); the second card counts UnlockUnit2, the third UnlockUnit3.
//   MonsterEvolveTab: CurrentStateIcon, CurrentStateName, NextStateIcon, NextStateName, EvolveButton with
//   EvolvePriceTag, Description, StateInfoButton (the list of event ages).
namespace {

constexpr QuestType CardQuests[] = {QuestType::None, QuestType::UnlockUnit2, QuestType::UnlockUnit3};

void AddCard(engine::Transform* parent, int index) {
  auto* card = AddWidget<EventCharacterItemView>(parent, "EventCharacter" + std::to_string(index));
  engine::Transform* t = card->transform();
  card->questType = CardQuests[index];
  card->bgButton = AddButton(t, "BgButton");
  card->icon = AddWidget<engine::Image>(t, "Icon");
  card->characterName = AddWidget<engine::Text>(t, "Name");
  card->purchaseButton = AddButton(t, "PurchaseButton");
  card->priceTag = AddWidget<engine::Text>(card->purchaseButton->transform(), "PriceTag");
}

void BuildEnhanceTab(engine::Transform* pages) {
  auto* page = AddWidget<MonsterEnhanceTab>(pages, "MonsterEnhanceTab");
  page->gameObject()->SetActive(false);
  engine::Transform* t = page->transform();
  page->foodStatus = AddWidget<engine::Text>(t, "FoodStatus");
  page->foodPriceTag = AddWidget<engine::Text>(t, "FoodPriceTag");
  page->foodUpgradeBtn = MonsterUpgradeTab::AddHeldButton(t, "FoodUpgradeButton");
  page->baseHpTitle = AddWidget<engine::Text>(t, "BaseHpTitle");
  page->baseHpStatus = AddWidget<engine::Text>(t, "BaseHpStatus");
  page->baseHpPriceTag = AddWidget<engine::Text>(t, "BaseHpPriceTag");
  page->baseHpUpgradeBtn = MonsterUpgradeTab::AddHeldButton(t, "BaseHpUpgradeButton");
  page->tooltip = AddWidget<engine::Image>(t, "Tooltip");
  page->charactersParent = engine::GameObject::Create("Characters", t);
  for (int i = 0; i < static_cast<int>(std::size(CardQuests)); ++i) AddCard(page->charactersParent->transform(), i);
  page->GetRef();
}

}  // namespace

MonsterUpgradeTab* MonsterUpgradeTab::Create(engine::Transform* parent) {
  return CreateHost<MonsterUpgradeTab>(parent, "MonsterUpgradeTab", [](engine::Transform* pages) {
    MonsterEvolveTab::Build(pages);
    BuildEnhanceTab(pages);
  });
}
