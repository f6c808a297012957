/*
 * Sets up the shared dungeon card with table row 0 and key sprite 12.
 */
#pragma once
#include "core/Utilities/Constants/SceneName.h"
#include "modes/Dungeon/DungeonCardView.h"

class DungeonZombieView : public DungeonCardView {
 public:
  DungeonZombieView() : DungeonCardView(0, 12, SceneName::ZombieModeInfoPopup) {}
};
