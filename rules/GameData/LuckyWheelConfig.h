#pragma once
#include <vector>

#include "core/Data/ResourceID.h"
#include "rules/GameData/BaseConfig.h"

struct LuckyRewardData {
  // Inner sector, 1 to 5.
  int rewardIndex = 0;
  int rewardWeight = 0;
  ResourceID rewardType = ResourceID::Coin;
  int rewardMultiply = 0;

  static LuckyRewardData Read(const TableReader& r);
};

struct LuckyGroupData {
  // Outer sector, 1 to 5.
  int groupId = 0;
  int groupWeight = 0;
  std::vector<LuckyRewardData> luckyRewardData;

  // A rewardIndex drawn by rewardWeight; 0 when the weights add up to 0 or less.
  int GetLuckyRewardIndex() const;
  static LuckyGroupData Read(const TableReader& r);
};

// `items`: the wheel from timeline 2 on; `elements`: the groups used while the player is in timeline 1.
class LuckyWheelConfig : public BaseConfig<LuckyGroupData> {
 public:
  static constexpr const char* AssetKey = "GameData.LuckyWheelConfig";

  std::vector<LuckyGroupData> elements;

  // A groupId drawn from `items` by groupWeight; 0 when the weights add up to 0 or less.
  int GetLuckyGroupId() const;
  // groupId is always drawn with the weights of `items` and reported; nullptr when the group or reward is missing.
  const LuckyRewardData* GetLuckyRewardData(int& groupId) const;
  // The same, with the drawn group looked up in `elements`.
  const LuckyRewardData* GetNoKeyRewardData(int& groupId) const;

 protected:
  void ReadMore(const TableReader& root) override;

 private:
  const LuckyRewardData* DrawReward(const std::vector<LuckyGroupData>& groups, int& groupId) const;
};
