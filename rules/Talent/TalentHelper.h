#pragma once

// Talent tree rules shared by the talent page and the player record.
class TalentHelper {
 public:
  // The current player holds the node at the node's maximum level (the length of its level values); false for a
  // node the player has not unlocked.
  static bool IsNodeMaxLevel(int nodeId);
};
