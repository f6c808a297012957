#include <string>

#include "core/UI/WidgetBuild.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "home/Locks/SoftTutorial.h"
#include "home/UpgradeTab/EnhanceTab.h"
#include "home/UpgradeTab/EvolutionTab.h"
#include "home/UpgradeTab/UpgradeTab.h"
#include "widgets/UI/Widgets/HoldClickableButton.h"

// The upgrade page's objects, by name under "UpgradeTab":
//   TabBar with the buttons TabEvolution and TabEnhance (toggles with their Name text), ContentView with the pages
//   EvolutionTab and EnhanceTab.
//   EnhanceTab: FoodTitle, FoodStatus, FoodPriceTag, FoodUpgradeButton (held, with its Tutorial/Arrow),
//   FoodUpgradeAdsButton, BaseHpTitle, BaseHpStatus, BaseHpPriceTag, BaseHpUpgradeButton (held),
//   BaseHpUpgradeAdsButton with HealthBonusText, Tooltip, Characters with the cards Character0..2 (StatButton,
//   Background, Icon, Name, PurchaseButton with PriceTag).
//   EvolutionTab: CurrentStateIcon, CurrentStateName, NextStateIcon, NextStateName, EvolveButton with EvolvePriceTag
//   and its Tutorial/Arrow, Description, StateInfoButton, NextStateIconComing, ComingButton, TimeLineText,
//   SkillRewardText.
namespace {

constexpr int UnitCards = 3;  // one per unit of a line-up

void AddCard(engine::Transform* parent, int index) {
  auto* card = AddWidget<CharacterItemView>(parent, "Character" + std::to_string(index));
  engine::Transform* t = card->transform();
  card->statButton = AddButton(t, "StatButton");
  card->background = AddWidget<engine::Image>(t, "Background");
  card->icon = AddWidget<engine::Image>(t, "Icon");
  card->characterName = AddWidget<engine::Text>(t, "Name");
  card->purchaseButton = AddButton(t, "PurchaseButton");
  card->priceTag = AddWidget<engine::Text>(card->purchaseButton->transform(), "PriceTag");
}

void BuildEnhanceTab(engine::Transform* pages) {
  auto* page = AddWidget<EnhanceTab>(pages, "EnhanceTab");
  page->gameObject()->SetActive(false);
  engine::Transform* t = page->transform();
  page->foodTitle = AddWidget<engine::Text>(t, "FoodTitle");
  page->foodStatus = AddWidget<engine::Text>(t, "FoodStatus");
  page->foodPriceTag = AddWidget<engine::Text>(t, "FoodPriceTag");
  page->foodUpgradeBtn = UpgradeTab::AddHeldButton(t, "FoodUpgradeButton");
  UI::Tutorial::SoftTutorial::AddTo(page->foodUpgradeBtn->transform(), SoftTutorialType::FirstUpgrade);
  page->foodUpgradeAdsBtn = AddButton(t, "FoodUpgradeAdsButton");
  page->baseHpTitle = AddWidget<engine::Text>(t, "BaseHpTitle");
  page->baseHpStatus = AddWidget<engine::Text>(t, "BaseHpStatus");
  page->baseHpPriceTag = AddWidget<engine::Text>(t, "BaseHpPriceTag");
  page->baseHpUpgradeBtn = UpgradeTab::AddHeldButton(t, "BaseHpUpgradeButton");
  page->baseHpUpgradeAdsBtn = AddButton(t, "BaseHpUpgradeAdsButton");
  page->healthBonusText = AddWidget<engine::Text>(page->baseHpUpgradeAdsBtn->transform(), "HealthBonusText");
  page->tooltip = AddWidget<engine::Image>(t, "Tooltip");
  page->charactersParent = engine::GameObject::Create("Characters", t);
  for (int i = 0; i < UnitCards; ++i) AddCard(page->charactersParent->transform(), i);
  page->GetRef();
}

void BuildEvolutionTab(engine::Transform* pages) {
  EvolutionTab* page = EvolutionTab::Build(pages);
  UI::Tutorial::SoftTutorial::AddTo(page->evolveButton->transform(), SoftTutorialType::FirstEvolution);
}

}  // namespace

UpgradeTab* UpgradeTab::Create(engine::Transform* parent) {
  return CreateHost<UpgradeTab>(parent, "UpgradeTab", [](engine::Transform* pages) {
    BuildEvolutionTab(pages);
    BuildEnhanceTab(pages);
  });
}
