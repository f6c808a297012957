/*
 * Compile-time values only; the sale ids run from 700 to 702, apart from the hero id 3000010,
 * which resembles Constants::DEFAULT_HERO_ID.
 */
#pragma once

// Fixed ids and unlock points.
struct GameConfigUtils {
  static constexpr int UNLOCK_SKILL_TIMELINE = 3;
  static constexpr int UNLOCK_HERO_TIMELINE = 15;
  static constexpr int SHOP_PREMIUM_HERO = 700;
  static constexpr int FLASH_SALE_PREMIUM_HERO = 701;
  static constexpr int FLASH_SALE_PREMIUM_SKILL = 702;
  static constexpr int HERO_PREMIUM_ID = 3000010;
  static constexpr int SKILL_PREMIUM_FRAGMENT_COUNT = 1;
};
