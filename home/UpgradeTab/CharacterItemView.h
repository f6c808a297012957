#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The card of one unit of the current age on the enhance page: a locked unit is unlocked here for coins, an
// unlocked one opens its stat comparison.
class CharacterItemView : public engine::Component {
 public:
  engine::Handle<engine::Button> statButton;
  engine::Handle<engine::Image> background;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> characterName;
  engine::Handle<engine::Button> purchaseButton;
  engine::Handle<engine::Text> priceTag;

  void SetData(int unitId, bool isUnlocked);
  int UnitId() const { return _unitId; }

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  void Unlock();
  void OpenStats();

  int _unitId = 0;
};
