/*
 * Each button closes the popup and then posts a notification naming the tab to open. Listeners
 * already on the buttons are dropped first, so a click does one thing.
 */
#include "modes/Popups/StuckSuggest.h"

#include <string>

#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "engine/scenes/SceneManager.h"

void StuckSuggest::OnCreated() {
  for (engine::Button* button : {buttonGoGacha, buttonGoUpgrade})
    if (button) button->onClick.RemoveAllListeners();
  if (buttonGoGacha) buttonGoGacha->onClick.AddListener([this] { CloseAndPost(NT::ChangeToGachaTab); }, this);
  if (buttonGoUpgrade) buttonGoUpgrade->onClick.AddListener([this] { CloseAndPost(NT::ChangeToUpgradeTab); }, this);
}

void StuckSuggest::CloseAndPost(std::string_view subject) {
  if (engine::SceneManager* scenes = manager()) scenes->Close();
  // Posted even without a manager; only the close depends on one.
  NotificationCenter::Instance().Post(subject);
}
