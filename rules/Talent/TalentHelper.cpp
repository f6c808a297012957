/*
 * Works out how talent nodes are connected and which sprites they use, and whether the player
 * holds a node at its top level. The connector pattern depends on the sizes of a row and the row
 * below it, plus the node's place when it has siblings. Only the level check reads the player's
 * record.
 */
#include "rules/Talent/TalentHelper.h"

#include "core/Data/Player.h"
#include "core/Utilities/Extensions/GameExtensions.h"
#include "core/Utilities/TextFormat.h"
#include "rules/GameData/DesignTableOf.h"

std::array<int, 3> TalentHelper::GetActiveLinePosArray(const TalentLineData& lineData) {
  constexpr std::array<int, 3> none{0, 0, 0}, left{1, 0, 0}, middle{0, 1, 0}, right{0, 0, 1};
  const int index = lineData.nodeIndex;
  switch (lineData.currentNodeCount) {
    case 1:
      switch (lineData.preNodeCount) {
        case 1:
          return middle;
        case 2:
          return {1, 0, 1};
        case 3:
          return {1, 1, 1};
      }
      // A first row, whose preNodeCount is 0, ends up here and draws nothing.
      return none;
    case 2:
      if (lineData.preNodeCount == 1) return index == 0 ? left : index == 1 ? right : none;
      if (lineData.preNodeCount == 2 || lineData.preNodeCount == 3) return middle;
      return none;
    case 3:
      // Three nodes over a single one draw left, middle and right for places 0, 1 and 2, so
      // CountActiveLines gives 1 for each.
      if (lineData.preNodeCount == 1) return index == 0 ? left : index == 1 ? middle : index == 2 ? right : none;
      // Under two nodes the outer nodes lean on them; the middle node has no line.
      if (lineData.preNodeCount == 2) return index == 0 || index == 2 ? right : none;
      if (lineData.preNodeCount == 3) return middle;
      return none;
  }
  return none;
}

int TalentHelper::CountActiveLines(const TalentLineData& lineData) {
  int count = 0;
  for (int shown : GetActiveLinePosArray(lineData)) count += shown;
  return count;
}

bool TalentHelper::IsNodeMaxLevel(int nodeId) {
  const TalentNodeData* node = Player::CurrentUser().TalentData.Find(nodeId);
  // Equality is enough because UserInfo::UpgradeTalent stops raising the level at this same
  // maximum.
  return node && node->currentLevel == DesignTableOf<TalentDataConfig>().GetNodeMaxLevel(nodeId);
}

std::string TalentHelper::GetNodeIconKey(int nodeId) {
  return "sprite_talent_icon_atlas[" +
         std::string(engine::EnumToString(DesignTableOf<TalentDataConfig>().GetStatTypeById(nodeId))) + "]";
}

std::string TalentHelper::GetNodeBoxKey(TalentNodeStatus status) {
  return "sprite_talent_node_atlas[" + TextFormat::Format(BG_NAME, GameExtensions::ToLowercaseFormat(status)) + "]";
}
