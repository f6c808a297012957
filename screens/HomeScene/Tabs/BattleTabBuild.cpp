/*
 * Builds the battle page's object tree in code and hands each widget to the BattleTab or QuestView
 * field that will use it. Small helpers make the plain children, while the event and offer buttons
 * come from their own builders. No click handlers are set here: BattleTab::Awake attaches those of
 * the battle, arrow and settings buttons, and skips any whose field is empty, so Build must fill
 * the fields before Awake runs.
 */
#include <string>

#include "core/Utilities/Constants/GameConfigUtils.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "home/Locks/SoftTutorial.h"
#include "popups/FlashSale/FlashSaleButton.h"
#include "popups/FlashSale/FlashSalePremiumButton.h"
#include "popups/FlashSale/FlashSaleRuneButton.h"
#include "screens/HomeScene/Tabs/BattleTab.h"

// The battle page's objects, by name under the page (BattleTab):
//   BlackCanvas (image), BattleButton (with its Label text and the first-battle arrow), PreviousEnemyStateBtn,
//   NextEnemyStateBtn, SettingBtn, MonsterEventButton (with its MonsterTimeText) and the offer buttons
//   FlashSaleOneButton, FlashSaleTwoButton, FlashSaleThreeButton, FlashSaleTimelineButton, FlashSaleRunePurpleButton,
//   FlashSaleRuneGoldButton, FlashSalePremiumHeroButton, FlashSalePremiumSkillButton (buttons), and QuestView:
//   Description, CurrentTaskText, ResourceText (texts), ButtonQuest (button, with the first claim's arrow) and its
//   attention animator.
namespace {

using engine::GameObject;

// Each child gets its RectTransform before the widget itself, so callers must not add another one.
template <class T>
T* AddChild(const std::string& name, engine::Transform* parent) {
  GameObject* child = GameObject::Create(name, parent);
  child->AddComponent<engine::RectTransform>();
  return child->AddComponent<T>();
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent) {
  // Image and button sit on the same object; the button is returned, and the image can be reached
  // through its gameObject.
  return AddChild<engine::Image>(name, parent)->gameObject()->AddComponent<engine::Button>();
}

QuestView* MakeQuestView(engine::Transform* parent) {
  auto* view = AddChild<QuestView>("QuestView", parent);
  engine::Transform* strip = view->transform();
  view->description = AddChild<engine::Text>("Description", strip);
  view->currentTaskText = AddChild<engine::Text>("CurrentTaskText", strip);
  view->resourceText = AddChild<engine::Text>("ResourceText", strip);
  auto* image = AddChild<engine::Image>("ButtonQuest", strip);
  view->buttonQuest = image->gameObject()->AddComponent<engine::Button>();
  // The arrow hangs under the quest button, so it moves and hides with it.
  UI::Tutorial::SoftTutorial::AddTo(image->transform(), SoftTutorialType::DailyQuest);
  // The animator goes on the strip's own object, not on the button, next to the QuestView that
  // holds it.
  view->animator = view->gameObject()->AddComponent<engine::Animator>();
  return view;
}

}  // namespace

BattleTab* BattleTab::Build(engine::Transform* parent) {
  auto* page = AddChild<BattleTab>("BattleTab", parent);
  engine::Transform* top = page->transform();
  page->blackCanvas = AddChild<engine::Image>("BlackCanvas", top);
  // Alpha 1 makes the canvas fully opaque black as built; the page passes it to
  // BattleCoinConversion, both in Awake and on each general reload.
  page->blackCanvas->color = engine::Color(0, 0, 0, 1);
  page->battleButton = MakeButton("BattleButton", top);
  AddChild<engine::Text>("Label", page->battleButton->transform())->text =
      LocalizationUtils::GetGeneralLocalized("battle_start");
  UI::Tutorial::SoftTutorial::AddTo(page->battleButton->transform(), SoftTutorialType::FirstBattle);
  page->previousEnemyStateBtn = MakeButton("PreviousEnemyStateBtn", top);
  page->nextEnemyStateBtn = MakeButton("NextEnemyStateBtn", top);
  page->settingBtn = MakeButton("SettingBtn", top);
  // Kept as its component type, unlike the offer buttons below, so the page goes through
  // gameObject() to show or hide it.
  page->monsterEventButton = MonsterEventButton::Build(top);
  // The builders return components, but the fields hold their objects, since the page only
  // switches these on and off through SetShown.
  page->flashSaleOneButton = FlashSaleButton::Build<FlashSaleOneButton>(top, "FlashSaleOneButton")->gameObject();
  page->flashSaleTwoButton = FlashSaleButton::Build<FlashSaleTwoButton>(top, "FlashSaleTwoButton")->gameObject();
  page->flashSaleThreeButton = FlashSaleButton::Build<FlashSaleThreeButton>(top, "FlashSaleThreeButton")->gameObject();
  page->flashSaleTimelineButton =
      FlashSaleButton::Build<FlashSaleTimelineButton>(top, "FlashSaleTimelineButton")->gameObject();
  page->flashSaleRunePurpleButton =
      FlashSaleRuneButton::Build<FlashSaleRunePurpleButton>(top, "FlashSaleRunePurpleButton")->gameObject();
  page->flashSaleRuneGoldButton =
      FlashSaleRuneButton::Build<FlashSaleRuneGoldButton>(top, "FlashSaleRuneGoldButton")->gameObject();
  // The two premium buttons share one class and differ in name and config key. BattleTab's own
  // updates leave them alone, so adding them to UpdateFlashSalesEvent would compete with the
  // buttons' own showing and hiding.
  page->flashSalePremiumHeroButton =
      FlashSalePremiumButton::Build(top, "FlashSalePremiumHeroButton", GameConfigUtils::FLASH_SALE_PREMIUM_HERO)
          ->gameObject();
  page->flashSalePremiumSkillButton =
      FlashSalePremiumButton::Build(top, "FlashSalePremiumSkillButton", GameConfigUtils::FLASH_SALE_PREMIUM_SKILL)
          ->gameObject();
  page->questView = MakeQuestView(top);
  return page;
}
