#pragma once
#include "core/Data/QuestType.h"
#include "home/UpgradeTab/UnitCardView.h"

// The card of one unit of the event age on the event's enhance page: a locked unit is unlocked for monster coins,
// which also counts the card's event quest.
class EventCharacterItemView : public UnitCardView {
 public:
  EventCharacterItemView() : UnitCardView(ResourceID::MonsterCoin, 8) {}

  engine::Handle<engine::Button> bgButton;  // the card's background; no click of its own
  QuestType questType = QuestType::None;

 protected:
  engine::Image* Background() const override { return bgButton ? bgButton->image() : nullptr; }
  void SetUnlockedControls(bool isUnlocked) override { bgButton->interactable = isUnlocked; }
  engine::OrderedMap<int, bool>& Units() const override;
  void OnUnlockPaid() override;
};
