/*
 * Creates the widgets of the three dungeon entry popups and stores them in the popups' fields.
 * Each Build adds its popup component to the given root, fills the shared part and then adds what
 * only that dungeon shows. The fields must be filled before OnCreated runs, as it connects clicks
 * only to buttons that are present.
 */
#include <string>

#include "core/UI/Sprites/IconHelper.h"
#include "core/UI/WidgetBuild.h"
#include "engine/core/GameObject.h"
#include "modes/Dungeon/BossModeInfoPopup.h"
#include "modes/Dungeon/LegendModeInfoPopup.h"
#include "modes/Dungeon/ZombieModeInfoPopup.h"

// The widget trees of the three entry popups. Widget names are the fields' names with a capital first letter.
namespace {

// The auto-complete button is left out because not every dungeon has one. In a popup that lacks it
// the handle stays empty, and the shared code passes over it.
void AddShared(DungeonModeInfoPopup& popup) {
  engine::Transform* root = popup.transform();
  AddCloseControls(popup);
  popup.previousButton = AddButton(root, "PreviousButton");
  popup.nextButton = AddButton(root, "NextButton");
  popup.enterButton = AddButton(root, "EnterButton");
  popup.levelText = AddWidget<engine::Text>(root, "LevelText");
  popup.rewardText = AddWidget<engine::Text>(root, "RewardText");
  popup.requiredText = AddWidget<engine::Text>(root, "RequiredText");
}

}  // namespace

engine::Controller* BossModeInfoPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<BossModeInfoPopup>();
  AddShared(*popup);
  popup->autoCompleteButton = AddButton(root.transform(), "AutoCompleteButton");
  popup->gachaRateButton = AddButton(root.transform(), "GachaRateButton");
  return popup;
}

engine::Controller* ZombieModeInfoPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<ZombieModeInfoPopup>();
  AddShared(*popup);
  popup->autoCompleteButton = AddButton(root.transform(), "AutoCompleteButton");
  return popup;
}

// This popup gets no auto-complete button. It adds the chapter's name, description and picture,
// and a separate icon for the kind of entry.
engine::Controller* LegendModeInfoPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<LegendModeInfoPopup>();
  AddShared(*popup);
  popup->chapterName = AddWidget<engine::Text>(root.transform(), "ChapterName");
  popup->chapterDescription = AddWidget<engine::Text>(root.transform(), "ChapterDescription");
  popup->chapterIcon = AddWidget<engine::Image>(root.transform(), "ChapterIcon");
  popup->requireIcon = AddWidget<engine::Image>(root.transform(), "RequireIcon");
  // The order matters: SetRequired takes index 0 for a key entry and index 1 for an ad entry. The
  // key's sprite is looked up by its numeric resource id written as text.
  popup->requireIcons = {IconHelper::GetResourceSprite(std::to_string(static_cast<int>(ResourceID::LegendKey))),
                         engine::Sprite("icon_ads")};
  return popup;
}
