#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "home/MonsterUpgrade/EventCharacterItemView.h"
#include "home/UpgradeTab/EnhancePage.h"

// The monster event's enhance page: the event record's food and base hit-point levels raised for monster coins,
// and one card per unit of the event age.
class MonsterEnhanceTab : public EnhancePage {
 public:
  MonsterEnhanceTab() : EnhancePage(ResourceID::MonsterCoin, 8) {}

  std::vector<engine::Handle<EventCharacterItemView>> characterItemViews;

  // Lists the unit cards under charactersParent in hierarchy order.
  void GetRef() { ListCards(characterItemViews); }

 protected:
  Progression Food() const override;
  Progression BaseHp() const override;
  void ClearUpgradeBadge() override;
  void DrawCards() override;
  void PayFood(const Progression& food, std::int64_t balance) override;
  void PayBaseHp(const Progression& baseHp, std::int64_t balance) override;
};
