#include "popups/Reward/EquipmentRewardPopup.h"

#include "home/Equipment/EqmInfoItemView.h"

engine::Controller* EquipmentRewardPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<EquipmentRewardPopup>();
  BuildLayout(root, *popup);
  popup->itemTemplate = EqmInfoItemView::Template();
  return popup;
}

// The pictures load on their own; the item's growth does not wait for them.
void EquipmentRewardPopup::FillItem(engine::GameObject& item, int id) {
  item.GetComponent<EqmInfoItemView>()->SetRewardData(id).Forget();
}
