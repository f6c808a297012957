#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Text.h"
#include "rules/Stat/StatDictionary.h"

// The combined bonus of the talent tree, one line per stat, or a note when there is none; the feature switches
// (battle reset and the skips) are not bonuses and are left out. Opened as "TalentTotalBoostPopup".
class TalentToltalBoostPopup : public engine::Controller {
 public:
  // StatInfo, NotifyObject and the close controls.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Text> statInfo;
  engine::Handle<engine::GameObject> notifyObject;

 protected:
  void OnShow() override;
  bool WantsUpdate() const override { return false; }

 private:
  StatDictionary _bonusStats;
};
