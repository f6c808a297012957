/*
 * Maintains the player's talent record: nodes enter at level 0, rise one level per upgrade, and a
 * reset leaves only the first node of the table. Changes to the record end in a stat cache reset,
 * because cached talent bonuses would otherwise be outdated.
 */
#include <algorithm>

#include "core/Data/UserInfo.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Stat/StatHelper.h"
#include "rules/Talent/TalentHelper.h"

TalentNodeStatus UserInfo::GetTalentNodeStatus(int nodeId) const {
  if (!TalentData.Contains(nodeId)) return TalentNodeStatus::Lock;
  return TalentHelper::IsNodeMaxLevel(nodeId) ? TalentNodeStatus::Max : TalentNodeStatus::Unlock;
}

void UserInfo::AddTalent(int groupIndex, int nodeId) {
  // A node already learnt keeps its level: only locked nodes are added.
  if (!TalentData.TryAdd(nodeId, TalentNodeData(groupIndex, 0))) return;
  StatHelper::ResetCache();
}

void UserInfo::UpgradeTalent(int nodeId) {
  if (TalentNodeData* node = TalentData.Find(nodeId)) {
    // Past the maximum level the node has no stat value.
    if (node->currentLevel < DesignTableOf<TalentDataConfig>().GetNodeMaxLevel(nodeId)) ++node->currentLevel;
  }
  StatHelper::ResetCache();
}

float UserInfo::GetNodeStatCurrentValue(int nodeId) const {
  const TalentNodeData* node = TalentData.Find(nodeId);
  if (!node) return 0;
  return DesignTableOf<TalentDataConfig>().GetCurrentStatValue(nodeId, node->currentLevel);
}

void UserInfo::ResetTalentTree() {
  TalentData.clear();
  const auto& nodes = DesignTableOf<TalentDataConfig>().items;
  if (nodes.empty()) {
    // With no node to add, the cache must be reset here; otherwise AddTalent does it, since the
    // cleared record always accepts the node.
    StatHelper::ResetCache();
    return;
  }
  AddTalent(0, nodes.front().nodeId);
}

std::int64_t UserInfo::GetTalentTokenSpent() const {
  std::int64_t spent = 0;
  // Each level counts as one token: nodes at levels 3, 0 and 2 give 5.
  for (const auto& [nodeId, node] : TalentData) spent += node.currentLevel;
  return spent;
}
