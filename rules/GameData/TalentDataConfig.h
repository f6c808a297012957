#pragma once
#include <vector>

#include "core/Data/GameEnums.h"
#include "rules/GameData/BaseConfig.h"

// A talent node: its total bonus at each level (level L, from 1, is entry L-1).
struct TalentNodeDataConfig {
  int nodeId = 0;
  StatType statType = StatType::Hp;
  std::vector<float> accumulate;

  static TalentNodeDataConfig Read(const TableReader& r);
};

struct TalentDataItemConfig {
  int nodeId = 0;
  // Nodes that must be learnt before this one.
  std::vector<int> preTalentId;
  bool requireFull = false;

  static TalentDataItemConfig Read(const TableReader& r);
};

struct TalentDataTreeItemConfig {
  int groupIndex = 0;
  std::vector<TalentDataItemConfig> nodeDataItems;

  static TalentDataTreeItemConfig Read(const TableReader& r);
};

class TalentDataConfig : public BaseConfig<TalentNodeDataConfig> {
 public:
  static constexpr const char* AssetKey = "GameData.TalentDataConfig";

  // The tree's groups in display order.
  std::vector<TalentDataTreeItemConfig> talentTreeConfig;

  StatType GetStatTypeById(int nodeId) const;
  int GetNodeMaxLevel(int nodeId) const;
  const std::vector<float>* GetStatValues(int nodeId) const;
  // 0 at level 0 or without a node; throws std::out_of_range above the node's maximum level.
  float GetCurrentStatValue(int nodeId, int level) const;
  // Throws std::out_of_range for a group index past the tree.
  int GetPreGroupNodeCount(int currentGroupIndex) const;
  int GetGroupNodeCount(int currentGroupIndex) const;
  // nullptr for group 0, or when the group or node is missing.
  const std::vector<int>* GetPreNodeIdArray(int groupIndex, int nodeId) const;

 protected:
  void ReadMore(const TableReader& root) override;

 private:
  const TalentNodeDataConfig* GetNode(int nodeId) const;
};
