/*
 * Holds tuning values and fixed texts as compile-time members, so including the header is enough
 * and no definition is needed elsewhere. The two stat lists carry explicit counts: a count raised
 * without a new entry would be filled up with the StatType of value 0.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/Data/GameEnums.h"

struct Constants {
  static constexpr int MAX_AGE_TEST = 4;
  static constexpr int REQUIRED_INTERNET_BATTLE_COUNT = 10;
  static constexpr int QUEST_LOCK_CONDITION = 6;
  static constexpr float DURATION_AVERAGE_REWARD_VISUAL = 1.0f;
  static constexpr int MAX_RESOURCE_VISUAL = 10;
  static constexpr float SPREAD_VALUE_RESOURCE_VISUAL = 0.2f;
  static constexpr int PRE_FOOD_VALUE = 3;
  static constexpr int PUSH_INTERVAL_HOURS = 6;
  static constexpr int MAX_NOTIFICATION_PER_DAY = 2;
  // 21600 s is 6 x 3600, so 6 hours, while PUSH_INTERVAL_HOURS is counted in hours.
  static constexpr int LUCKY_WHEEL_CD_SECONDS = 21600;
  // Has a slash at both ends, so a base path goes before it and a file name after it without
  // another slash.
  static constexpr std::string_view DATA_SAVED_FOLDER = "/Save/";
  static constexpr std::string_view COLOR_PROPERTY = "_Black";
  static constexpr int MAX_ADS_UPGRADE_PER_DAY = 3;
  static constexpr int MAX_SKILL_LEVEL = 19;
  static constexpr std::int64_t MONSTER_EVENT_TIME_DURATION = 604800;
  static constexpr float GAME_SPEED_SCALE = 1.5f;
  static constexpr float STOP_DISTANCE = 7.0f;
  static constexpr int MAX_LOSE_BATTLE_COUNT = 8;
  // This name is not part of SceneName, nor of its All list.
  static constexpr std::string_view UPDATE_VERSION_POPUP = "UpdateVersion";
  // One below MAX_LOSE_BATTLE_COUNT.
  static constexpr int LOSE_BATTLE_SHOW_SUGGEST = 7;
  static constexpr int END_TIMELINE_NON_SCALEUP = 4;
  static constexpr float K_FACTOR_STAT_ENEMY = 1.2f;
  static constexpr int DEFAULT_HERO_ID = 3000001;
  static constexpr std::string_view MISSION_HERO_ITEM_KEY = "HeroItemViewMission";
  // Stats whose bonuses add up from 0 and show as percentages; every other stat multiplies from 1.
  static constexpr std::array<StatType, 7> STAT_PERCENTAGE{
      StatType::BlockChance,     StatType::CriticalChance,         StatType::ExtraCoinDrop, StatType::ExtraFoodDrop,
      StatType::BonusCoinGained, StatType::BonusMonsterCoinGained, StatType::AdBoost};
  // Stats left out of the boost detail list.
  static constexpr std::array<StatType, 5> NOW_SHOW_DETAIL{
      StatType::SkipBoss, StatType::SkipTimeline, StatType::SkipZombie, StatType::BattleReset, StatType::LifeSteal};
};
