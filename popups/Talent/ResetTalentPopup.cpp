/*
 * Offers a paid reset of the talent tree. While shown, the popup listens for a notification that
 * makes it test the Gem balance again and restyle the button. A click refunds the tokens, resets
 * the tree, takes the Gems, closes the popup and tells the talent UI, in that order.
 */
#include "popups/Talent/ResetTalentPopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "widgets/Common/ButtonState.h"

engine::Controller* ResetTalentPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<ResetTalentPopup>();
  AddCloseControls(*popup);
  popup->resetButton = AddButton(root.transform(), "ResetButton");
  return popup;
}

void ResetTalentPopup::OnCreated() {
  resetButton->onClick.AddListener([this] { OnClickReset(); });
}

void ResetTalentPopup::OnShow() {
  _isReset = false;
  NotificationCenter::Instance().Add(NT::UpdateGachaUI, this, &ResetTalentPopup::ReloadUI);
  ReloadUI();
}

// Mirrors the Add in OnShow with the same arguments, so a hidden popup is no longer called and
// showing it again does not register it twice.
void ResetTalentPopup::OnHide() {
  NotificationCenter::Instance().Remove(NT::UpdateGachaUI, this, &ResetTalentPopup::ReloadUI);
}

void ResetTalentPopup::ReloadUI() {
  ShowButtonPossible(*resetButton, Player::CurrentUser().GetResource(ResourceID::Gem) >= ResetGemCost);
}

void ResetTalentPopup::OnClickReset() {
  UserInfo& user = Player::CurrentUser();
  // A balance of exactly 30 is enough, while 29 is refused.
  if (_isReset || user.GetResource(ResourceID::Gem) < ResetGemCost) return;
  _isReset = true;
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  // The spent tokens are counted before ResetTalentTree, while the tree still holds the levels
  // they paid for.
  user.AddResource(ResourceID::TalentToken, user.GetTalentTokenSpent(), true);
  user.ResetTalentTree();
  user.AddResource(ResourceID::Gem, -ResetGemCost, true);
  manager()->ClosePopup(*this).Forget();
  NotificationCenter::Instance().Post(NT::UpdateTalentUI);
}
