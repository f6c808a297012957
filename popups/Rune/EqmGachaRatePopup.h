#pragma once
#include "core/Data/GameEnums.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Text.h"

// The rarity chances of the Boss dungeon's equipment reward at the boss stage chosen when the popup is shown.
class EqmGachaRatePopup : public engine::Controller {
 public:
  // LevelText, the rarity labels and rates (see RateWidgets.h), and the close controls.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::Text> greyText, blueText, purpleText, goldText;
  engine::Handle<engine::Text> greyRate, blueRate, purpleRate, goldRate;

  int CurrentLevel() const { return _currentLevel; }

 protected:
  void OnShow() override;
  bool WantsUpdate() const override { return false; }

 private:
  engine::OrderedMap<Rarity, float> _rateDictionary;
  int _currentLevel = 0;
};
