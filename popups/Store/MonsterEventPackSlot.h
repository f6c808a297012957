#pragma once
#include "engine/ui/CanvasGroup.h"
#include "popups/Store/StoreItemSlot.h"
#include "rules/GameData/ShopConfig.h"

// A monster-event pack (the small one at place 0, the big one at place 1): its Essence, its event bonuses and,
// once bought, the bought overlay and "purchased_text". The store grants it: the Essence, and the bonuses the first
// time it turns bought; this slot flies the Essence in.
class MonsterEventPackSlot : public StoreItemSlot {
 public:
  // The slot with skillResourceValue, bonusMonsterCoinGained, the big pack's bonusMonsterFoodGained and the
  // bought overlay's canvasGroup besides the common parts.
  template <class T>
  static T* Build(engine::Transform* parent, const std::string& name);

  engine::Handle<engine::Text> skillResourceValue;
  engine::Handle<engine::Text> bonusMonsterCoinGained;
  engine::Handle<engine::Text> bonusMonsterFoodGained;  // the big pack only
  engine::Handle<engine::CanvasGroup> canvasGroup;

  void SetData();
  void PurchaseOnClick() override;

 protected:
  explicit MonsterEventPackSlot(bool big) : big(big) {}

 private:
  const MonsterEventPackIAP* Row() const;
  bool big;
};

class SmallMonsterEventPackSlot : public MonsterEventPackSlot {
 public:
  SmallMonsterEventPackSlot() : MonsterEventPackSlot(false) {}
};

class BigMonsterEventPackSlot : public MonsterEventPackSlot {
 public:
  BigMonsterEventPackSlot() : MonsterEventPackSlot(true) {}
};

template <class T>
T* MonsterEventPackSlot::Build(engine::Transform* parent, const std::string& name) {
  auto* slot = StoreItemSlot::Build<T>(parent, name);
  engine::Transform* under = slot->gameObject()->transform();
  slot->skillResourceValue = AddWidget<engine::Text>(under, "skillResourceValue");
  slot->bonusMonsterCoinGained = AddWidget<engine::Text>(under, "bonusMonsterCoinGained");
  if (slot->big) slot->bonusMonsterFoodGained = AddWidget<engine::Text>(under, "bonusMonsterFoodGained");
  slot->canvasGroup = AddWidget<engine::CanvasGroup>(under, "purchasedOverlay");
  return slot;
}
