/*
 * Shows one item for one hero slot and lets the player level it up, equip it or take it off. OnSet
 * stores which item and slot are meant, and the reloads and click handlers work from that stored
 * value. Each handler tests its condition again, changes the user data and ends in AfterChange,
 * which redraws, notifies the other views and may close the popup.
 */
#include "popups/Equipment/EquipEngagementPopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Equipment/EqmHelper.h"
#include "widgets/Common/ButtonState.h"

engine::Controller* EquipEngagementPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<EquipEngagementPopup>();
  engine::Transform* t = root.transform();
  AddCloseControls(*popup);
  popup->activeEqm = EqmInfoPanel::Build(t);
  popup->upgradeEqm = AddButton(t, "UpgradeEqm");
  popup->equipEqm = AddButton(t, "EquipEqm");
  popup->removeEqm = AddButton(t, "RemoveEqm");
  return popup;
}

void EquipEngagementPopup::OnCreated() {
  upgradeEqm->onClick.AddListener([this] { OnClickUpgradeEquipment(); });
  equipEqm->onClick.AddListener([this] { OnClickEquipEquipment(); });
  removeEqm->onClick.AddListener([this] { OnClickRemoveEquipment(); });
}

void EquipEngagementPopup::OnSet(const engine::SceneData& data) {
  // Copied into the member because the click handlers need the slot and the item long after this
  // call has returned.
  if (const EquipmentEngageData* engage = data.As<EquipmentEngageData>()) _equipmentEngageData = *engage;
  ReloadUI();
}

void EquipEngagementPopup::ReloadUI() {
  ReloadEqmViewUI();
  ReloadButtonUI();
}

void EquipEngagementPopup::ReloadEqmViewUI() {
  // The card fills itself in a task that is not awaited, so the texts below do not wait for it.
  activeEqm.view->SetInfoData(_equipmentEngageData).Forget();
  activeEqm.ShowTexts(_equipmentEngageData.EqmId);
}

void EquipEngagementPopup::ReloadButtonUI() {
  ShowButtonPossible(*upgradeEqm, EqmHelper::CanUpgradeEquipment(_equipmentEngageData.EqmId));
  const bool equipped = Player::CurrentUser().CheckEqmEquipped(_equipmentEngageData);
  // Equip and remove share one test with opposite results, so exactly one of the two buttons is
  // active after a reload.
  equipEqm->gameObject()->SetActive(!equipped);
  removeEqm->gameObject()->SetActive(equipped);
}

void EquipEngagementPopup::OnClickUpgradeEquipment() {
  if (!EqmHelper::CanUpgradeEquipment(_equipmentEngageData.EqmId)) return;
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  Player::CurrentUser().LevelUpEqm(_equipmentEngageData.EqmId);
  // The popup stays open after a level-up, so the player can level up again; the redraw tests anew
  // whether the next level is possible.
  AfterChange(false);
}

void EquipEngagementPopup::OnClickEquipEquipment() {
  UserInfo& user = Player::CurrentUser();
  if (user.CheckEqmEquipped(_equipmentEngageData)) return;
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  user.AssignEquipmentToHero(_equipmentEngageData);
  AfterChange(true);
}

void EquipEngagementPopup::OnClickRemoveEquipment() {
  UserInfo& user = Player::CurrentUser();
  if (!user.CheckEqmEquipped(_equipmentEngageData)) return;
  user.RemoveEquipmentFromHero(_equipmentEngageData);
  AfterChange(true);
}

// The user data must already be changed when this runs, since both the redraw and the listeners of
// UpdateHeroUI read it. An InventoryPopup open underneath reloads through that notification.
// Closing comes last.
void EquipEngagementPopup::AfterChange(bool close) {
  ReloadUI();
  NotificationCenter::Instance().Post(NT::UpdateHeroUI);
  if (close) manager()->ClosePopup(*this).Forget();
}
