/*
 * Supplies the builder functions for the battle screens and their popups, and registers them by
 * scene name. Each builder adds its controller to the given root, creates the widgets under it,
 * stores them in the controller's fields and returns the controller. The two battle builders let
 * the shared layout fill the screen first and then add their own buttons to the bottom area it
 * returns. The popup builders share the close controls.
 */
#include "screens/ModesScreens.h"

#include <string>

#include "core/Utilities/Constants/SceneName.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "home/Locks/SoftTutorial.h"
#include "modes/HeroUI/HeroUI.h"
#include "modes/MonsterEvent/EventQuestPopup.h"
#include "modes/Popups/DoubleGoldPopup.h"
#include "modes/Popups/PausePopup.h"
#include "modes/Popups/StuckSuggest.h"
#include "modes/Scenes/BattleScene/BattleScene.h"
#include "modes/Scenes/BattleScene/BattleScreenLayout.h"
#include "modes/Scenes/DungeonScene/DungeonScreensBuild.h"
#include "modes/Scenes/MonsterBattleScene/MonsterBattleScene.h"
#include "screens/MonsterHome/MonsterHomeScene.h"
#include "widgets/UI/Widgets/RewardButtonAnimation.h"
#include "widgets/UI/Widgets/TooltipTutorial.h"

namespace {

using Layout = BattleScreenLayout;

// The first battles teach the player: the first-battle tip over the unit buttons, an arrow on the first unit's
// button while its food is there, another on the free food of the second battle.
engine::Controller* BuildBattleScene(engine::GameObject& root) {
  // The controller has to exist before the layout runs, because Layout::Build receives it along
  // with the root.
  auto* screen = root.AddComponent<BattleScene>();
  // The transform returned is the parent for the buttons that the shared layout does not create
  // itself.
  engine::Transform* bottom = Layout::Build(root, *screen);
  screen->watchAdsButton = Layout::AddButton("WatchAdsButton", bottom);
  // The text is a child of the button, so it moves and hides with it.
  screen->resourceAdsText = Layout::AddText("ResourceAdsText", screen->watchAdsButton->transform());
  screen->freeFoodButton = Layout::AddButton("FreeFoodButton", bottom);
  // front() needs at least one entry, so the layout must have filled heroUIList by now. The hint
  // is attached to that first unit button itself and follows it.
  UI::Tutorial::SoftTutorial::AddTo(screen->heroUIList.front()->transform(), SoftTutorialType::FirstUnit);
  // Can be added only once freeFoodButton is set, as the hint hangs on the button's own transform.
  UI::Tutorial::SoftTutorial::AddTo(screen->freeFoodButton->transform(), SoftTutorialType::FreeFood);
  TooltipTutorial::Build(screen->heroUIParent, "first_battle_tip");
  return screen;
}

// The campaign screen without its free food.
engine::Controller* BuildMonsterBattleScene(engine::GameObject& root) {
  // Follows the same steps as the battle screen but attaches no tutorial hints or first-battle
  // tip. A button added to one of the two screens does not appear on the other unless it goes into
  // the shared layout.
  auto* screen = root.AddComponent<MonsterBattleScene>();
  engine::Transform* bottom = Layout::Build(root, *screen);
  screen->watchAdsButton = Layout::AddButton("WatchAdsButton", bottom);
  screen->resourceAdsText = Layout::AddText("ResourceAdsText", screen->watchAdsButton->transform());
  return screen;
}

// The close button and the backdrop of a popup run its back-key close.
void AddCloseControls(engine::GameObject& root, engine::Controller& popup) {
  // Works through the base class, so any popup controller can be passed. The popup builders call
  // this before adding their own widgets, so the backdrop is created ahead of the contents.
  popup.closePanel = Layout::AddButton("ClosePanel", root.transform());
  popup.closeButton = Layout::AddButton("CloseButton", root.transform());
}

// Every text and button here is stored in a field of the popup, which is how the controller
// reaches them; a widget created without that step would stay unknown to it.
engine::Controller* BuildDoubleGoldPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<DoubleGoldPopup>();
  AddCloseControls(root, *popup);
  popup->popupTitle = Layout::AddText("Title", root.transform());
  popup->coinText = Layout::AddText("Coins", root.transform());
  popup->description = Layout::AddText("Description", root.transform());
  popup->tips = Layout::AddText("Tips", root.transform());
  popup->doubleCollectButton = Layout::AddButton("DoubleCollectButton", root.transform());
  // The animation sits on the button's own object rather than on the popup, so it belongs to this
  // one button.
  popup->doubleCollectButton->gameObject()->AddComponent<RewardButtonAnimation>();
  return popup;
}

// Adds a single button of its own, for ending the battle; leaving the popup without that goes
// through the shared close controls.
engine::Controller* BuildPausePopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<PausePopup>();
  AddCloseControls(root, *popup);
  popup->endBattleButton = Layout::AddButton("EndBattleButton", root.transform());
  return popup;
}

// Offers two ways on, to the gacha and to the upgrades, beside the shared close controls.
engine::Controller* BuildStuckSuggest(engine::GameObject& root) {
  auto* popup = root.AddComponent<StuckSuggest>();
  AddCloseControls(root, *popup);
  popup->buttonGoGacha = Layout::AddButton("GoGachaButton", root.transform());
  popup->buttonGoUpgrade = Layout::AddButton("GoUpgradeButton", root.transform());
  return popup;
}

}  // namespace

// Hands over the functions themselves, not finished screens. A popup or scene opened by name needs
// its entry here or in RegisterDungeonScreens, under the same SceneName constant that the caller
// uses.
void RegisterModesScreens(engine::SceneManager& scenes) {
  scenes.Register(std::string(SceneName::BattleScene), BuildBattleScene);
  scenes.Register(std::string(SceneName::DoubleGoldPopup), BuildDoubleGoldPopup);
  scenes.Register(std::string(SceneName::PausePopup), BuildPausePopup);
  scenes.Register(std::string(SceneName::StuckSuggest), BuildStuckSuggest);
  RegisterDungeonScreens(scenes);
  scenes.Register(std::string(SceneName::MonsterBattleScene), BuildMonsterBattleScene);
  scenes.Register(std::string(SceneName::MonsterHomeScene), MonsterHomeScene::Build);
  scenes.Register(std::string(SceneName::EventQuestPopup), EventQuestPopup::Build);
}
