/*
 * Turns a player's spin number into a prize and the two angles at which the wheels stop.
 * HandleRewardData picks a group and a reward, places each angle inside the matching 72-degree
 * sector, then prices the reward through Amount with the player's CoinBasis. Nothing here is
 * stored or written to the player, so using the spin and paying the prize are left to the caller.
 */
#include "popups/LuckyWheel/LuckyWheelPrize.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Data/UserInfo.h"
#include "engine/core/Random.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/TimelineConfig.h"
#include "rules/GameData/UnitStatConfig.h"
#include "rules/GameData/UpgradeConfig.h"

namespace LuckyWheelPrize {

namespace {

// A point inside a sector, clear of its borders.
float InSector() { return engine::Random::Range(5.0f, 67.0f); }

// Both indexes count from 0, while groupId elsewhere counts from 1, so group 5 is read here as 4.
const LuckyRewardData& At(const LuckyWheelConfig& wheel, std::size_t group, std::size_t position) {
  if (group >= wheel.items.size() || position >= wheel.items[group].luckyRewardData.size())
    throw std::out_of_range("LuckyWheelConfig: no reward " + std::to_string(position) + " in group " +
                            std::to_string(group));
  return wheel.items[group].luckyRewardData[position];
}

}  // namespace

std::int64_t CoinBasis(const UserInfo& user) {
  std::int64_t unlock = 0;
  // Without age data the unlock part stays 0 and the food price alone decides.
  if (const AgeData* age = DesignTableOf<TimelineConfig>().GetAgeData(user.CurrentTimeLine, user.CurPlayerAgeIndex))
    unlock = DesignTableOf<UnitStatConfig>().GetUnlockData(age->playerUnit.thirdUnit) / 4;

  const auto& rows = DesignTableOf<UpgradeConfig>().items;
  const int last = static_cast<int>(rows.size()) - 1;
  // An empty table has to leave here, as std::clamp needs an upper bound no lower than 0.
  if (last < 0) return unlock;
  // At the top food level there is no next row: it counts as the last upgrade left.
  const int f = std::clamp(user.CurFoodLevel, 0, last);
  auto cost = [&](int row) { return rows[static_cast<std::size_t>(row)].goldCostForFood.value; };
  std::int64_t food = 0;
  // With ten rows `last` is 9: level 7 still has three rows to add (7, 8 and 9), while level 9
  // counts row 9 three times.
  if (f <= last - 2)
    food = cost(f) + cost(f + 1) + cost(f + 2);
  else if (f == last - 1)
    food = cost(f + 1) + 2 * cost(f);
  else
    food = 3 * cost(f);
  return std::max(unlock, food);
}

std::int64_t Amount(int groupId, const LuckyRewardData& reward, std::int64_t coinBasis) {
  const std::int64_t m = reward.rewardMultiply;
  switch (reward.rewardType) {
    case ResourceID::ZombieKey:
      return m;
    case ResourceID::Gem:
      // A multiplier of 2 pays 50 gems in group 2, 200 in group 3 and 100 in group 5.
      switch (groupId) {
        case 2:
          return m * 25;
        case 3:
          return m * 100;
        case 5:
          return m * 50;
        default:
          return 0;
      }
    case ResourceID::Coin:
      switch (groupId) {
        case 1:
          return coinBasis * m;
        case 4:
          // Multiplying before halving loses less to rounding: a basis of 101 times 3 gives 151,
          // where halving first would give 150.
          return coinBasis * m / 2;
        default:
          return 0;
      }
    default:
      throw std::out_of_range("LuckyWheelConfig: the wheel does not pay resource " +
                              std::to_string(static_cast<int>(reward.rewardType)));
  }
}

LuckyWheelRewardData HandleRewardData(const UserInfo& user, int spinCount) {
  const LuckyWheelConfig& wheel = DesignTableOf<LuckyWheelConfig>();
  const float r1 = InSector();
  const float r2 = InSector();
  int groupId = 0;
  const LuckyRewardData* reward = nullptr;
  LuckyWheelRewardData result;
  // In the fixed spins the table position and the small wheel's sector must agree by hand:
  // position 4 goes with 4 * 72 = 288 degrees plus the offset.
  switch (spinCount) {
    case 0:
      groupId = 1;
      reward = &At(wheel, 0, 4);
      result.angleWheelBig = r1;
      result.angleWheelSmall = 4 * ANGLE_PER_REWARD + r2;
      break;
    case 1:
      groupId = 5;
      reward = &At(wheel, 4, 1);
      result.angleWheelBig = 4 * ANGLE_PER_REWARD + r1;
      result.angleWheelSmall = ANGLE_PER_REWARD + r2;
      break;
    case 2:
      groupId = 1;
      reward = &At(wheel, 0, 1);
      result.angleWheelBig = r1;
      result.angleWheelSmall = ANGLE_PER_REWARD + r2;
      break;
    default:
      // groupId goes in as 0 and is needed below as a group counted from 1, so the draw has to set
      // it.
      reward = user.CurrentTimeLine == 1 ? wheel.GetNoKeyRewardData(groupId) : wheel.GetLuckyRewardData(groupId);
      if (!reward) throw std::out_of_range("LuckyWheelConfig: no reward drawn in group " + std::to_string(groupId));
      // Group 3 with rewardIndex 2 and both offsets at 10 stops the big wheel at 154 degrees and
      // the small one at 82.
      result.angleWheelBig = static_cast<float>(groupId - 1) * ANGLE_PER_REWARD + r1;
      result.angleWheelSmall = static_cast<float>(reward->rewardIndex - 1) * ANGLE_PER_REWARD + r2;
      break;
  }
  result.rewardData = ResourceData{reward->rewardType, Amount(groupId, *reward, CoinBasis(user))};
  return result;
}

}  // namespace LuckyWheelPrize
