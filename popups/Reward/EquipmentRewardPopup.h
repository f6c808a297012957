#pragma once
#include "popups/Reward/ItemRevealPopup.h"

// Reveals the equipment of a boss reward draw.
class EquipmentRewardPopup : public ItemRevealPopup {
 public:
  static engine::Controller* Build(engine::GameObject& root);

 protected:
  void FillItem(engine::GameObject& item, int id) override;
};
