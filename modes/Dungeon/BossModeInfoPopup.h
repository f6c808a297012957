#pragma once
#include "modes/Dungeon/DungeonModeInfoPopup.h"

// The Boss dungeon's entry popup: the equipment draws of the selected stage, the entry or (with the boss-skip
// talent) the auto-complete, and the draw rates. Opened with true after a won battle, it reveals the equipment the
// win drew and refreshes itself when the reveal closes.
class BossModeInfoPopup : public DungeonModeInfoPopup {
 public:
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Button> gachaRateButton;

  BossModeInfoPopup() : DungeonModeInfoPopup(DungeonMode::Boss()) {}

  void OnClickRatePopup();

 protected:
  void OnCreated() override;
  void OnSet(const engine::SceneData& data) override;
  // OnSet has rewritten it, or keeps it as it was under the reveal.
  void OnShow() override {}
  void SetUIMode() override;
  void ProcessReward() override;
};
