/*
 * Sets up the shared dungeon card with table row 2 and key sprite 6.
 */
#pragma once
#include "core/Utilities/Constants/SceneName.h"
#include "modes/Dungeon/DungeonCardView.h"

class DungeonBossView : public DungeonCardView {
 public:
  DungeonBossView() : DungeonCardView(2, 6, SceneName::BossModeInfoPopup) {}
};
