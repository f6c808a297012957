#pragma once
#include <cstdint>

#include "popups/LuckyWheel/LuckyWheelRewardData.h"
#include "rules/GameData/LuckyWheelConfig.h"

class UserInfo;

// The wheel's prize rules: the coin basis of the player, the amount a reward pays in its group and the draw of a
// spin (the first three spins of a player's life are fixed).
namespace LuckyWheelPrize {

inline constexpr int SPIN_FAKE = 3;
inline constexpr float ANGLE_PER_REWARD = 72;

// The larger of a quarter of the third unit's unlock price and the price of the next three food upgrades.
std::int64_t CoinBasis(const UserInfo& user);
// Gems and coins pay only in some groups; zombie keys pay the multiplier in all. Any other type throws
// std::out_of_range.
std::int64_t Amount(int groupId, const LuckyRewardData& reward, std::int64_t coinBasis);
// Draws the spin numbered `spinCount` (the spins started before it): the angles first, then the reward. Throws
// std::out_of_range when the table gives no reward for it.
LuckyWheelRewardData HandleRewardData(const UserInfo& user, int spinCount);

}  // namespace LuckyWheelPrize
