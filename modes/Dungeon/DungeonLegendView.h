/*
 * Sets up the shared dungeon card with table row 1 and key sprite 11.
 */
#pragma once
#include "core/Utilities/Constants/SceneName.h"
#include "modes/Dungeon/DungeonCardView.h"

class DungeonLegendView : public DungeonCardView {
 public:
  DungeonLegendView() : DungeonCardView(1, 11, SceneName::LegendModeInfoPopup) {}
};
