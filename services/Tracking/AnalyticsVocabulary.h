/*
 * Fixes the vocabulary of analytics as compile-time data: small enums for what an event is about,
 * tables turning two of them into text, and the keys of user properties. FirebaseManager reads the
 * keys when it refreshes the player's properties ahead of an event. The texts are what leaves the
 * game, so renaming a C++ identifier is harmless while editing a string starts a different value
 * in the reports.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

// Values the analytics events carry as text: the member names below.
enum class ItemCategory { Resource = 0 };
enum class ItemSource { GamePlay = 0, Shop = 1, DailyQuest = 2, Gacha = 3, Upgrade = 4, RemoveAds = 5 };
enum class FirebasePlayerUpgradeType { LevelUp = 0, SkillTreeBranch1 = 1, SkillTreeBranch2 = 2 };

template <>
struct engine::EnumNames<ItemCategory> {
  // The array length is written by hand. A pair beyond it fails to compile, whereas a length
  // larger than the list leaves value-initialised pairs: number 0 with an empty name.
  static constexpr std::array<std::pair<ItemCategory, std::string_view>, 1> values{
      {{ItemCategory::Resource, "Resource"}}};
};

template <>
struct engine::EnumNames<ItemSource> {
  // A new ItemSource member needs its pair here and the length raised from 6 to 7.
  static constexpr std::array<std::pair<ItemSource, std::string_view>, 6> values{{
      {ItemSource::GamePlay, "GamePlay"},
      {ItemSource::Shop, "Shop"},
      {ItemSource::DailyQuest, "DailyQuest"},
      {ItemSource::Gacha, "Gacha"},
      {ItemSource::Upgrade, "Upgrade"},
      {ItemSource::RemoveAds, "RemoveAds"},
  }};
};

// Names of the analytics user properties; only some are ever sent.
struct FirebaseUserProperty {
  static constexpr const char* PLAYER_ID = "player_id";
  static constexpr const char* ONLINE_TIME = "online_time";
  // Filled from CurPlayerAgeIndex, an index of progress in the game, not the player's years.
  static constexpr const char* AGE = "age";
  static constexpr const char* CREATED_TIME = "created_time";
  static constexpr const char* QUEST_COUNT = "quest_count";
  // Filled from HighestEnemyAgeIndex.
  static constexpr const char* MAX_STAGE = "max_stage";
  static constexpr const char* IAP_COUNT = "iap_count";
  static constexpr const char* IAA_COUNT = "iaa_count";
  // Carries the balance of ResourceID::Coin.
  static constexpr const char* REMAINING_GOLD = "remaining_gold";
  static constexpr const char* REMAINING_GEM = "remaining_gem";
  static constexpr const char* APPSFLYER_ID = "appsflyer_id";
  static constexpr const char* ADJUST_ID = "adjust_id";
  static constexpr const char* MAX_QUEST = "max_quest";
  static constexpr const char* MAX_FOG_TOWER = "max_fog_tower";
  static constexpr const char* LEVEL = "level";
  static constexpr const char* EXP = "exp";
  static constexpr const char* INVENTORY = "inventory";
  static constexpr const char* STORAGE = "storage";
  static constexpr const char* IAP_REVENUE = "iap_revenue";
  static constexpr const char* ACHIEVE_GOLD = "achieve_gold";
  static constexpr const char* SPENT_GOLD = "spent_gold";
  static constexpr const char* ACHIEVE_GEM = "achieve_gem";
  static constexpr const char* SPENT_GEM = "spent_gem";
  static constexpr const char* ACHIVE_LUMBER = "achive_lumber";
  static constexpr const char* REMAINING_LUMBER = "remaining_lumber";
  static constexpr const char* ACHIEVE_MINERAL = "achieve_mineral";
  static constexpr const char* REMAING_MINERAL = "remaing_mineral";
  static constexpr const char* ACHIEVE_FOOD = "achieve_food";
  static constexpr const char* REMAINING_FOOD = "remaining_food";
  static constexpr const char* AGE_IN_GAME = "age_in_game";
  // Here key and identifier differ: look for player_location in reports.
  static constexpr const char* CURRENT_LOCATION_CHUNK = "player_location";
};
