#pragma once
#include "modes/Dungeon/DungeonModeInfoPopup.h"

// The Zombie dungeon's entry popup: the selected stage's gem reward, the entry or (with the zombie-skip talent)
// the auto-complete. A won battle's reward, granted by the battle, flies in as ten icons.
class ZombieModeInfoPopup : public DungeonModeInfoPopup {
 public:
  static constexpr std::int64_t Icons = 10;

  static engine::Controller* Build(engine::GameObject& root);

  ZombieModeInfoPopup() : DungeonModeInfoPopup(DungeonMode::Zombie()) {}

 protected:
  void SetUIMode() override;
  void ProcessReward() override;
  std::int64_t FlownIcons(std::int64_t) const override { return Icons; }
};
