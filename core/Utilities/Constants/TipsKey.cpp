/*
 * Chooses a tip key from the battle result: fixed keys for the first steps, otherwise a random one
 * from the matching pool.
 */
#include "core/Utilities/Constants/TipsKey.h"

#include "engine/core/Random.h"

std::string_view TipsKey::GetKeyTips(const DataForTips& data) {
  // The age is lowered by one, so a win with age 2 in timeline 1 gives FIRST_WIN.
  return data.isWin ? GetKeyTipWin(data.age - 1, data.timline) : GetKeyTipLose(data.battleCount);
}

std::string_view TipsKey::GetKeyTipWin(int age, int timeline) {
  if (timeline == 1) {
    if (age == 1) return FIRST_WIN;
    if (age == 2) return SECOND_WIN;
    if (age == 3) return THIRD_WIN;
  }
  return TIP_POOL_WIN[engine::Random::Range(0, static_cast<int>(TIP_POOL_WIN.size()))];
}

std::string_view TipsKey::GetKeyTipLose(int numberBattle) {
  switch (numberBattle) {
    case 3:
      return FIRST_LOSE;
    case 4:
      return SECOND_LOSE;
    case 5:
      return THIRD_LOSE;
    case 6:
      // Draws indices 0 to 11 of 13, keeping "tip_shop" for battle 7.
      return TIP_POOL_LOSE[engine::Random::Range(0, static_cast<int>(TIP_POOL_LOSE.size()) - 1)];
    case 7:
      return TIP_SHOP_7_BATTLE;
    default:
      return TIP_POOL_LOSE[engine::Random::Range(0, static_cast<int>(TIP_POOL_LOSE.size()))];
  }
}
