/*
 * Shows what the current user wears in one slot and opens the inventory for that slot. Awake wires
 * both buttons to the same popup; SetSlotUI reads the worn id, then loads its background and its
 * icon one after the other.
 */
#include "home/Equipment/EqmSlotItemView.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "home/Equipment/EquipmentInputData.h"
#include "rules/Equipment/EqmHelper.h"

void EqmSlotItemView::Awake() {
  for (auto* button : {noEqmButton.Get(), activeEqmButton.Get()})
    if (button) button->onClick.AddListener([this] { OpenInventoryPopup(); }, this);
}

engine::Task<void> EqmSlotItemView::SetSlotUI() {
  _eqmActiveId = Player::CurrentUser().GetActiveEqmId(slotType);
  // Id 0 stands for an empty slot: the item button is hidden and no picture is loaded.
  if (_eqmActiveId == 0) {
    activeEqmButton->gameObject()->SetActive(false);
    co_return;
  }
  // The local copy keeps background and icon on the same item should _eqmActiveId change while a
  // load is awaited.
  const int id = _eqmActiveId;
  auto token = GetCancellationTokenOnDestroy();
  engine::Sprite background = co_await EqmHelper::LoadEqmBackground(id, token);
  eqmBackground->sprite = background;
  engine::Sprite icon = co_await EqmHelper::LoadEqmIcon(id, token);
  eqmIcon->sprite = icon;
  activeEqmButton->gameObject()->SetActive(true);
  activeEqmButton->interactable = true;
}

void EqmSlotItemView::OpenInventoryPopup() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (auto* manager = engine::SceneManager::Instance())
    manager->ShowPopup(std::string(SceneName::InventoryPopup), EquipmentInputData{slotType, eqmType});
}
