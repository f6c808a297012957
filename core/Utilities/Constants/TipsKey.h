#pragma once
#include <array>
#include <string_view>

#include "core/Data/DataForTips.h"

// Text keys of the tip shown at the end of a campaign battle.
struct TipsKey {
  static constexpr std::string_view FIRST_LOSE = "tip_4_lose";
  static constexpr std::string_view SECOND_LOSE = "tip_5_lose";
  static constexpr std::string_view THIRD_LOSE = "tip_6_lose";
  static constexpr std::string_view FIRST_WIN = "tip_first_win";
  static constexpr std::string_view SECOND_WIN = "tip_second_win";
  static constexpr std::string_view THIRD_WIN = "tip_third_win";
  static constexpr std::string_view TIP_QUEST_5_BATTLE = "tip_quest";
  static constexpr std::string_view TIP_SHOP_7_BATTLE = "tip_shop";
  // "tip_shop" must stay last: the sixth battle draws from all but the last entry.
  static constexpr std::array<std::string_view, 13> TIP_POOL_LOSE{
      "tip_lose_1", "tip_lose_2", "tip_lose_3",  "tip_lose_4",  "tip_lose_5", "tip_lose_6", "tip_lose_7",
      "tip_lose_8", "tip_lose_9", "tip_lose_10", "tip_lose_11", "tip_quest",  "tip_shop"};
  static constexpr std::array<std::string_view, 3> TIP_POOL_WIN{"tip_win_1", "tip_win_2", "tip_win_3"};

  static std::string_view GetKeyTips(const DataForTips& data);
  static std::string_view GetKeyTipWin(int age, int timeline);
  static std::string_view GetKeyTipLose(int numberBattle);
};
