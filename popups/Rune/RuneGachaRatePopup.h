#pragma once
#include <functional>

#include "core/Data/GameEnums.h"
#include "core/Scenes/PopupManager.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The chance of each rarity in the rune draw, level by level: opens on the player's draw level and browses from 1
// to the top level. The rate table is built on the first showing and kept for the run.
class RuneGachaRatePopup : public ShowablePopup {
 public:
  // The popup, inactive, under parent: PreviousButton, NextButton, LevelText, GreyText, BlueText, PurpleText,
  // GoldText, GreyRate, BlueRate, PurpleRate, GoldRate, CloseButton.
  static RuneGachaRatePopup* Build(engine::Transform* parent);

  engine::Handle<engine::Button> previousButton;
  engine::Handle<engine::Button> nextButton;
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::Text> greyText, blueText, purpleText, goldText;
  engine::Handle<engine::Text> greyRate, blueRate, purpleRate, goldRate;

  void ShowPopup(std::function<void()> onActive, std::function<void()> onClose) override;
  void LoadPopup() override;
  int CurrentLevel() const { return _currentLevel; }
  // Set once the table is built.
  const engine::OrderedMap<int, engine::OrderedMap<Rarity, float>>* RateTable() const {
    return _rateBuilt ? &_rateDictionary : nullptr;
  }

 protected:
  void Awake() override;

 private:
  void Browse(int step);

  engine::OrderedMap<int, engine::OrderedMap<Rarity, float>> _rateDictionary;
  bool _rateBuilt = false;
  int _currentLevel = 1;
  int _maxLevel = 1;
};
