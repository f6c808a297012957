#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/Boost/GroupBoostInclude.h"

// A one-line badge of the player's total damage and hit-point multipliers; tapping it opens the boost detail list
// for its sources. It follows "ChangeStat" and "UpdateHeroUI" only while shown.
class TotalBoostMiniUI : public engine::Component {
 public:
  // The line under parent: currentTotalBoost and buttonExpand.
  static TotalBoostMiniUI* Build(engine::Transform* parent, GroupBoostInclude includeOnExpand);

  GroupBoostInclude includeOnExpand = GroupBoostInclude::None;
  engine::Handle<engine::Text> currentTotalBoost;
  engine::Handle<engine::Button> buttonExpand;

  void ReloadUI();
  void OpenDetailPopup();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }
};
