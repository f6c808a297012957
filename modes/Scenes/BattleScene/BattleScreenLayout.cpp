/*
 * Builds the object tree of a battle screen in code and stores the parts in the screen's public
 * fields, where the battle logic picks them up. Build creates the top level and hands the bottom
 * panel to helpers for the unit and skill rows. What belongs to the bottom panel shares one canvas
 * group, so the end of a battle can fade it as a whole. Build has to run before the screen's
 * OnCreated, which attaches the pause listener only if the button is already set.
 */
#include "modes/Scenes/BattleScene/BattleScreenLayout.h"

#include <array>

#include "battle/Skill/BaseSkillUI/SkillButton.h"
#include "core/Data/QuestType.h"
#include "core/UI/Sprites/IconHelper.h"
#include "core/Utilities/Constants/ButtonName.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "modes/HeroUI/HeroSpawnButton.h"
#include "modes/HeroUI/HeroUI.h"
#include "modes/Scenes/BattleScene/BaseBattleScene.h"
#include "modes/SpeedUp/SpeedUpAdsButton.h"
#include "modes/SpeedUp/SpeedUpTimerButton.h"
#include "modes/SpeedUp/SpeedUpToggle.h"
#include "widgets/UI/Widgets/BackgroundScroller.h"

namespace {

// Sizes both rows and the quest table, so a change here needs a matching number of quests below.
constexpr int ButtonsPerRow = 3;
constexpr QuestType UnitQuests[ButtonsPerRow] = {QuestType::SpawnUnit1, QuestType::SpawnUnit2, QuestType::SpawnUnit3};

engine::GameObject* Child(const std::string& name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent);
}

engine::RectTransform* Panel(const std::string& name, engine::Transform* parent) {
  return Child(name, parent)->AddComponent<engine::RectTransform>();
}

// The order matters to whoever indexes the pair: yellow is element 0, grey is element 1.
std::array<engine::Sprite, 2> OnOffSprites() {
  return {IconHelper::GetButtonSprite(std::string(ButtonName::YELLOW_BUTTON)),
          IconHelper::GetButtonSprite(std::string(ButtonName::GREY_BUTTON))};
}

void AddUnitButtons(engine::Transform* parent, BaseBattleScene& screen) {
  screen.heroUIParent = Child("HeroUIParent", parent)->transform();
  for (int i = 0; i < ButtonsPerRow; ++i) {
    // Names count from 1 while the list counts from 0, so "HeroUI1" is heroUIList[0] and takes the
    // first entry of UnitEntries.
    engine::GameObject* slot = Child("HeroUI" + std::to_string(i + 1), screen.heroUIParent);
    auto* button = slot->AddComponent<HeroUI>();
    // The quest belongs to the position in the row, not to a particular unit: whichever unit fills
    // the first slot has SpawnUnit1.
    button->questType = UnitQuests[i];
    button->spawnHeroButton = slot->AddComponent<engine::Button>();
    slot->AddComponent<engine::Image>();
    button->icon = Child("Icon", slot->transform())->AddComponent<engine::Image>();
    button->resourceText = BattleScreenLayout::AddText("Cost", slot->transform());
    // Order of creation is button order, since ReloadHeroUI matches units to this list by index.
    screen.heroUIList.push_back(button);
  }
}

void AddSkillButtons(engine::Transform* parent, BaseBattleScene& screen) {
  screen._skillParent = Child("SkillParent", parent)->transform();
  for (int i = 0; i < ButtonsPerRow; ++i) {
    engine::GameObject* slot = Child("SkillButton" + std::to_string(i + 1), screen._skillParent);
    auto* button = slot->AddComponent<SkillButton>();
    button->skillButton = slot->AddComponent<engine::Button>();
    slot->AddComponent<engine::Image>();
    button->skillIcon = Child("Icon", slot->transform())->AddComponent<engine::Image>();
    button->goAd = Child("Ad", slot->transform());
    // This list is what InitSkills passes on to set up the buttons of the battle.
    screen._skillButtons.push_back(button);
  }
}

// The three controls hang side by side under the given parent. Each component sits on an outer
// object and its button on a child, so hiding the button's object alone leaves the component's
// object active.
void AddSpeedControls(engine::Transform* parent) {
  engine::GameObject* ads = Child("SpeedUpAds", parent);
  ads->AddComponent<SpeedUpAdsButton>()->button = BattleScreenLayout::AddButton("SpeedUpAdsButton", ads->transform());

  engine::GameObject* timer = Child("SpeedUpTimer", parent);
  auto* timerButton = timer->AddComponent<SpeedUpTimerButton>();
  timerButton->button = BattleScreenLayout::AddButton("SpeedUpTimerButton", timer->transform());
  // The background is the image of the button itself, not a separate object.
  timerButton->background = timerButton->button->image();
  timerButton->timerText = BattleScreenLayout::AddText("SpeedUpTimerText", timerButton->button->transform());
  timerButton->speedText = BattleScreenLayout::AddText("SpeedUpSpeedText", timerButton->button->transform());
  timerButton->sprites = OnOffSprites();

  engine::GameObject* toggle = Child("SpeedUpToggle", parent);
  auto* toggleButton = toggle->AddComponent<SpeedUpToggle>();
  toggleButton->button = BattleScreenLayout::AddButton("SpeedUpToggleButton", toggle->transform());
  toggleButton->sprites = OnOffSprites();
}

}  // namespace

engine::Button* BattleScreenLayout::AddButton(const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = Child(name, parent);
  object->AddComponent<engine::Image>();
  auto* button = object->AddComponent<engine::Button>();
  // The label is a child named "Text"; callers get just the button back and would have to reach
  // the label through it.
  AddText("Text", object->transform());
  return button;
}

engine::Text* BattleScreenLayout::AddText(const std::string& name, engine::Transform* parent) {
  return Child(name, parent)->AddComponent<engine::Text>();
}

// Meant to run once for a screen: the single fields would be overwritten by a second call, but the
// unit and skill lists would grow from three entries to six.
engine::Transform* BattleScreenLayout::Build(engine::GameObject& root, BaseBattleScene& screen) {
  engine::Transform* top = root.transform();
  screen.spriteRenderer = Child("Background", top)->AddComponent<engine::SpriteRenderer>();
  screen.entityContainer = Child("EntityContainer", top)->transform();
  screen.parentPanel = Panel("ParentPanel", top);
  // The coin and food panels lie under ParentPanel, and all three are passed together to
  // InitGamePlay.
  screen.coinPanelRect = Panel("CoinPanel", screen.parentPanel->transform());
  screen.foodPanelRect = Panel("FoodPanel", screen.parentPanel->transform());
  screen.battleTitle = AddText("BattleTitle", top);
  screen.pauseButton = AddButton("PauseButton", top);

  engine::GameObject* bottom = Child("BottomPanel", top);
  screen.bottomCanvasGroup = bottom->AddComponent<engine::CanvasGroup>();
  AddUnitButtons(bottom->transform(), screen);
  AddSkillButtons(bottom->transform(), screen);
  // The fill image and the strip below are alternatives: SetFoodSpeed shows one and hides the
  // other, depending on how fast food comes in.
  screen.animImage = Child("FoodProgress", bottom->transform())->AddComponent<engine::Image>();
  engine::GameObject* strip = Child("BackgroundScroller", bottom->transform());
  strip->AddComponent<engine::RawImage>();
  screen.backgroundScroller = strip->AddComponent<BackgroundScroller>();
  screen.heroSpawnButton = HeroSpawnButton::Build(bottom->transform())->gameObject();
  // Placed under the root instead of the bottom panel, so the speed controls stay outside the fade
  // at the end of a battle.
  AddSpeedControls(top);
  // Returning the bottom panel lets a caller add further controls that fade with the rest.
  return bottom->transform();
}
