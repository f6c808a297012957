#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/UpgradeTab/UnitStatItemView.h"

// One of the player's units beside the enemy unit of the same slot of the current enemy age, with buttons to step
// through the unlocked units. The position shown is kept between openings.
class CompareStatPopup : public engine::Controller {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Button> previousButton;
  engine::Handle<engine::Button> nextButton;
  engine::Handle<UnitStatItemView> playerUnit;
  engine::Handle<UnitStatItemView> enemyUnit;
  engine::Handle<engine::Text> curPlayerUnitName;
  engine::Handle<engine::Button> closePopupButton;

  // The 1-based position of the unit among the player's line-up; -1 when it is not in it.
  int GetUnitIndex(int unitId) const;
  void ReloadUI();
  void SetButtonUI();
  void SetUnitUI();
  void OnClickPreviousUnit();
  void OnClickNextUnit();
  void ClosePopup();

  int Index() const { return _index; }
  int MaxUnit() const { return _maxUnit; }

 protected:
  void OnCreated() override;
  void OnSet(const engine::SceneData& data) override;
  bool WantsUpdate() const override { return false; }

 private:
  // Both line-ups have a unit at the position shown.
  bool HasUnitsAtIndex() const;

  int _index = 0;
  int _maxUnit = 0;
  bool _canNext = false;
  bool _canPrevious = false;
  std::vector<int> _enemyUnitIds;
  std::vector<int> _playerUnitIds;
};
