/*
 * Decides at each enabling whether the lock holds, then sets cover, toggle and tab button together
 * so that they agree.
 */
#include "home/Locks/LockFeatureBattleCount.h"

#include "core/Data/Player.h"
#include "engine/core/GameObject.h"
#include "services/Config/VersionService.h"

bool LockFeatureBattleCount::IsUnlocked() const {
  // The remote switch counts only for a cover that opted in. Otherwise, with battleCount 3, 2
  // battles stay locked and 3 unlock.
  if (additionControlByRemoteConfigShop && VersionService::IsAlwaysShowShop()) return true;
  return battleCount >= 1 && Player::CurrentUser().BattleCount >= battleCount;
}

void LockFeatureBattleCount::OnEnable() {
  if (IsUnlocked())
    EnableButton();
  else
    DisableButton();
}

void LockFeatureBattleCount::EnableButton() {
  gameObject()->SetActive(false);
  if (toggle) toggle->interactable = true;
  // The toggle may be on already, so the tab button is redrawn from its actual state.
  if (uiTabBtn && toggle) uiTabBtn->ReloadUI(toggle->isOn());
}

void LockFeatureBattleCount::DisableButton() {
  gameObject()->SetActive(true);
  if (toggle) toggle->interactable = false;
  if (uiTabBtn) uiTabBtn->SetUI();
}
