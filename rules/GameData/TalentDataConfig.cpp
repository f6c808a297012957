/*
 * Loads the talent nodes and the tree that arranges them in groups, and answers questions about
 * bonuses and prerequisites. Node values come from items by nodeId, while the tree only refers to
 * nodes by that id. Most lookups treat an unknown node as a neutral result, whereas a bad level or
 * group position throws. Returned pointers refer into the loaded table.
 */
#include "rules/GameData/TalentDataConfig.h"

#include <stdexcept>

TalentNodeDataConfig TalentNodeDataConfig::Read(const TableReader& r) {
  return {r.Int("nodeId"), r.Enum<StatType>("statType"), r.FloatArray("accumulate")};
}

TalentDataItemConfig TalentDataItemConfig::Read(const TableReader& r) {
  return {r.Int("nodeId"), r.IntArray("preTalentId"), r.Bool("requireFull")};
}

TalentDataTreeItemConfig TalentDataTreeItemConfig::Read(const TableReader& r) {
  return {r.Int("groupIndex"), r.Rows("nodeDataItems", &TalentDataItemConfig::Read)};
}

void TalentDataConfig::ReadMore(const TableReader& root) {
  talentTreeConfig = root.Rows("talentTreeConfig", &TalentDataTreeItemConfig::Read);
}

const TalentNodeDataConfig* TalentDataConfig::GetNode(int nodeId) const {
  return FirstOrNull(items, [&](const TalentNodeDataConfig& n) { return n.nodeId == nodeId; });
}

StatType TalentDataConfig::GetStatTypeById(int nodeId) const {
  auto* node = GetNode(nodeId);
  // An unknown node also gives Hp, so this result alone does not prove that the node exists.
  return node ? node->statType : StatType::Hp;
}

int TalentDataConfig::GetNodeMaxLevel(int nodeId) const {
  auto* node = GetNode(nodeId);
  // The maximum level is the number of accumulate entries: five entries mean levels 1 to 5.
  return node ? static_cast<int>(node->accumulate.size()) : 0;
}

const std::vector<float>* TalentDataConfig::GetStatValues(int nodeId) const {
  auto* node = GetNode(nodeId);
  return node ? &node->accumulate : nullptr;
}

float TalentDataConfig::GetCurrentStatValue(int nodeId, int level) const {
  if (level == 0) return 0;
  auto* node = GetNode(nodeId);
  if (!node) return 0;
  // Entries are totals, not increments, so nothing is summed: level 3 returns index 2. A negative
  // level throws too, but an unknown node has already returned 0 whatever the level.
  if (level < 0 || static_cast<std::size_t>(level) > node->accumulate.size())
    throw std::out_of_range("talent level above the node's maximum level");
  return node->accumulate[static_cast<std::size_t>(level - 1)];
}

int TalentDataConfig::GetPreGroupNodeCount(int currentGroupIndex) const {
  // The first group has no predecessor; without this, position -1 would throw below.
  if (currentGroupIndex == 0) return 0;
  return GetGroupNodeCount(currentGroupIndex - 1);
}

// The argument is a position in talentTreeConfig, not the groupIndex stored in a row.
int TalentDataConfig::GetGroupNodeCount(int currentGroupIndex) const {
  if (currentGroupIndex < 0 || static_cast<std::size_t>(currentGroupIndex) >= talentTreeConfig.size())
    throw std::out_of_range("no talent group at this position");
  return static_cast<int>(talentTreeConfig[static_cast<std::size_t>(currentGroupIndex)].nodeDataItems.size());
}

const std::vector<int>* TalentDataConfig::GetPreNodeIdArray(int groupIndex, int nodeId) const {
  if (groupIndex == 0) return nullptr;
  // Matches the stored groupIndex rather than the position, so it agrees with the count lookups
  // only while both are the same in the table. A node without prerequisites gives a pointer to an
  // empty array, not nullptr.
  auto* group =
      FirstOrNull(talentTreeConfig, [&](const TalentDataTreeItemConfig& g) { return g.groupIndex == groupIndex; });
  if (!group) return nullptr;
  auto* node = FirstOrNull(group->nodeDataItems, [&](const TalentDataItemConfig& n) { return n.nodeId == nodeId; });
  return node ? &node->preTalentId : nullptr;
}
