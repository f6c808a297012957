/*
 * Draws a lucky wheel reward in two weighted stages, first a group and then a reward inside it.
 * Both public reward methods go through DrawReward and differ only in the list that supplies the
 * drawn group.
 */
#include "rules/GameData/LuckyWheelConfig.h"

#include "rules/GameData/WeightedDraw.h"

LuckyRewardData LuckyRewardData::Read(const TableReader& r) {
  LuckyRewardData d;
  d.rewardIndex = r.Int("rewardIndex");
  d.rewardWeight = r.Int("rewardWeight");
  d.rewardType = r.Enum<ResourceID>("rewardType");
  d.rewardMultiply = r.Int("rewardMultiply");
  return d;
}

int LuckyGroupData::GetLuckyRewardIndex() const {
  auto* drawn = DrawByWeight(luckyRewardData, [](const LuckyRewardData& d) { return d.rewardWeight; });
  return drawn ? drawn->rewardIndex : 0;
}

LuckyGroupData LuckyGroupData::Read(const TableReader& r) {
  LuckyGroupData d;
  d.groupId = r.Int("groupId");
  d.groupWeight = r.Int("groupWeight");
  d.luckyRewardData = r.Rows("luckyRewardData", &LuckyRewardData::Read);
  return d;
}

void LuckyWheelConfig::ReadMore(const TableReader& root) { elements = root.Rows("elements", &LuckyGroupData::Read); }

int LuckyWheelConfig::GetLuckyGroupId() const {
  auto* drawn = DrawByWeight(items, [](const LuckyGroupData& g) { return g.groupWeight; });
  return drawn ? drawn->groupId : 0;
}

const LuckyRewardData* LuckyWheelConfig::DrawReward(const std::vector<LuckyGroupData>& groups, int& groupId) const {
  // The id is drawn from `items` even when groups is `elements`, so a group present only in
  // `items` ends in nullptr. The caller's groupId is set before any lookup can fail.
  groupId = GetLuckyGroupId();
  auto* group = FirstOrNull(groups, [&](const LuckyGroupData& g) { return g.groupId == groupId; });
  if (!group) return nullptr;
  // When the weights give no draw the index is 0, which matches no reward as long as sectors are
  // numbered from 1.
  int index = group->GetLuckyRewardIndex();
  return FirstOrNull(group->luckyRewardData, [&](const LuckyRewardData& d) { return d.rewardIndex == index; });
}

const LuckyRewardData* LuckyWheelConfig::GetLuckyRewardData(int& groupId) const { return DrawReward(items, groupId); }

const LuckyRewardData* LuckyWheelConfig::GetNoKeyRewardData(int& groupId) const {
  return DrawReward(elements, groupId);
}
