#pragma once
#include <cstdint>

#include "core/Data/ResourceID.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// What the unit cards of the campaign's and the monster event's enhance pages share: the unit's icon and name, the
// background by lock, and the unlock for the page's currency, tested again at the tap so a double tap or a stale
// card never pays twice or below 0.
class UnitCardView : public engine::Component {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> characterName;
  engine::Handle<engine::Button> purchaseButton;
  engine::Handle<engine::Text> priceTag;

  void SetData(int unitId, bool isUnlocked);
  int UnitId() const { return _unitId; }

 protected:
  UnitCardView(ResourceID currency, int priceSprite) : currency(currency), priceSprite(priceSprite) {}

  void Awake() override;
  bool WantsUpdate() const override { return false; }

  // The card's background image, and what else follows the lock.
  virtual engine::Image* Background() const = 0;
  virtual void SetUnlockedControls(bool isUnlocked) = 0;
  // The line-up the card's unit belongs to.
  virtual engine::OrderedMap<int, bool>& Units() const = 0;
  // After the price is paid, before the unit is unlocked.
  virtual void OnUnlockPaid() = 0;

 private:
  void Unlock();

  ResourceID currency;
  int priceSprite;
  int _unitId = 0;
};
