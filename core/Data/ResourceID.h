/*
 * Numbers the kinds of resource and pairs each number with its name in an EnumNames
 * specialisation. UserInfo casts the number to int as the key of its saved balance map, so
 * renumbering an entry would cut players off from balances stored under the old number.
 */
#pragma once

#include "engine/core/EnumNames.h"

// Balances are keyed by these values; the value is also the resource icon's sprite name.
enum class ResourceID : int {
  Coin = 2100001,
  CoinInGame = 2100002,
  Gem = 2100003,
  Food = 2100004,
  ZombieKey = 2100005,
  Essence = 2100006,
  MonsterCoin = 2100007,
  TalentToken = 2100008,
  LegendKey = 2100009,
  BossKey = 2100010,
  EqmGacha = 2100011,
  RuneGacha = 2100012,
};

template <>
struct engine::EnumNames<ResourceID> {
  // The count is written by hand: one row too many does not compile, one too few leaves an empty
  // pair at the end.
  static constexpr std::array<std::pair<ResourceID, std::string_view>, 12> values{{
      {ResourceID::Coin, "Coin"},
      {ResourceID::CoinInGame, "CoinInGame"},
      {ResourceID::Gem, "Gem"},
      {ResourceID::Food, "Food"},
      {ResourceID::ZombieKey, "ZombieKey"},
      {ResourceID::Essence, "Essence"},
      {ResourceID::MonsterCoin, "MonsterCoin"},
      {ResourceID::TalentToken, "TalentToken"},
      {ResourceID::LegendKey, "LegendKey"},
      {ResourceID::BossKey, "BossKey"},
      {ResourceID::EqmGacha, "EqmGacha"},
      {ResourceID::RuneGacha, "RuneGacha"},
  }};
};
