#pragma once
#include <array>
#include <string>
#include <string_view>

#include "rules/Talent/TalentLineData.h"
#include "rules/Talent/TalentNodeStatus.h"

// Talent tree rules shared by the talent page, the player record and the table check.
class TalentHelper {
 public:
  // The connector lines a node draws to the row below, [left, middle, right], 1 for a line shown. Every place the
  // tree's layout does not foresee (the first row, rows of more than three nodes) draws none.
  static std::array<int, 3> GetActiveLinePosArray(const TalentLineData& lineData);
  // How many of those lines are shown.
  static int CountActiveLines(const TalentLineData& lineData);

  // The current player holds the node at the node's maximum level (the length of its level values); false for a
  // node the player has not unlocked.
  static bool IsNodeMaxLevel(int nodeId);

  // Sprites of the tree: a node's icon by the declared name of its stat ("sprite_talent_icon_atlas[Damage]"), its
  // box by its status in lower case ("sprite_talent_node_atlas[sprite-ui-lock-node-box]"), and the connector lines.
  static constexpr std::string_view BG_NAME = "sprite-ui-{0}-node-box";
  static constexpr std::string_view ActiveLineSprite = "sprite_talent_node_atlas[sprite-ui-active-line]";
  static constexpr std::string_view LockLineSprite = "sprite_talent_node_atlas[sprite-ui-lock-line]";
  // The material a locked node's icon is drawn with.
  static constexpr std::string_view GrayMaterial = "Material/UIGray";
  static std::string GetNodeIconKey(int nodeId);
  static std::string GetNodeBoxKey(TalentNodeStatus status);
};
