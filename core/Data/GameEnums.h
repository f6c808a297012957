/*
 * Defines the game's shared enumerations, each followed by an EnumNames specialisation that pairs
 * its values with their text. The enums carry explicit numbers, and several start at 1 rather than
 * 0. Similar enums number their members differently, so converting between them needs a mapping,
 * not a cast. Adding a member means editing both the enum and its table, including the table's
 * size.
 */
#pragma once

#include "engine/core/EnumNames.h"

// Keys of every stat table.
enum class StatType : int {
  // Values run from 0 to 22 without gaps, so in the table below an entry's index equals its value.
  Hp = 0,
  Damage = 1,
  AtkSpeed = 2,
  AtkRange = 3,
  MoveSpeed = 4,
  MeleeAtkRange = 5,
  BonusFoodProduction = 6,
  BonusBaseHp = 7,
  BonusCoinGained = 8,
  CompensateRange = 9,
  BonusMonsterCoinGained = 10,
  BonusMonsterFoodGained = 11,
  AdBoost = 12,
  ExtraCoinDrop = 13,
  ExtraFoodDrop = 14,
  CriticalChance = 15,
  CriticalDamage = 16,
  BlockChance = 17,
  BattleReset = 18,
  SkipZombie = 19,
  SkipBoss = 20,
  SkipTimeline = 21,
  LifeSteal = 22,
};

template <>
struct engine::EnumNames<StatType> {
  // The size is written by hand. Too many entries fail to compile, but too few compile and leave
  // trailing entries with value 0, here Hp, and an empty name.
  static constexpr std::array<std::pair<StatType, std::string_view>, 23> values{{
      {StatType::Hp, "Hp"},
      {StatType::Damage, "Damage"},
      {StatType::AtkSpeed, "AtkSpeed"},
      {StatType::AtkRange, "AtkRange"},
      {StatType::MoveSpeed, "MoveSpeed"},
      {StatType::MeleeAtkRange, "MeleeAtkRange"},
      {StatType::BonusFoodProduction, "BonusFoodProduction"},
      {StatType::BonusBaseHp, "BonusBaseHp"},
      {StatType::BonusCoinGained, "BonusCoinGained"},
      {StatType::CompensateRange, "CompensateRange"},
      {StatType::BonusMonsterCoinGained, "BonusMonsterCoinGained"},
      {StatType::BonusMonsterFoodGained, "BonusMonsterFoodGained"},
      {StatType::AdBoost, "AdBoost"},
      {StatType::ExtraCoinDrop, "ExtraCoinDrop"},
      {StatType::ExtraFoodDrop, "ExtraFoodDrop"},
      {StatType::CriticalChance, "CriticalChance"},
      {StatType::CriticalDamage, "CriticalDamage"},
      {StatType::BlockChance, "BlockChance"},
      {StatType::BattleReset, "BattleReset"},
      {StatType::SkipZombie, "SkipZombie"},
      {StatType::SkipBoss, "SkipBoss"},
      {StatType::SkipTimeline, "SkipTimeline"},
      {StatType::LifeSteal, "LifeSteal"},
  }};
};

// What the game is doing; held by the fight state.
enum class GameState : int {
  // Lobby is zero, so a value-initialised GameState reads as Lobby.
  Lobby = 0,
  Battle = 1,
  EndGame = 2,
  Zombie = 3,
  Monster = 4,
  Legend = 5,
  Boss = 6,
};

template <>
struct engine::EnumNames<GameState> {
  static constexpr std::array<std::pair<GameState, std::string_view>, 7> values{{
      {GameState::Lobby, "Lobby"},
      {GameState::Battle, "Battle"},
      {GameState::EndGame, "EndGame"},
      {GameState::Zombie, "Zombie"},
      {GameState::Monster, "Monster"},
      {GameState::Legend, "Legend"},
      {GameState::Boss, "Boss"},
  }};
};

// Numbering starts at 1, so a value-initialised SkillType matches no member.
enum class SkillType : int {
  Freeze = 1,
  Meteor = 2,
  Morale = 3,
  Buff = 4,
  Decoy = 5,
  Recover = 6,
  Push = 7,
  Shock = 8,
};

template <>
struct engine::EnumNames<SkillType> {
  // Entries sit one place below their value: Meteor is 2 but has index 1. Indexing this array
  // directly with the enum value would give the next skill's name.
  static constexpr std::array<std::pair<SkillType, std::string_view>, 8> values{{
      {SkillType::Freeze, "Freeze"},
      {SkillType::Meteor, "Meteor"},
      {SkillType::Morale, "Morale"},
      {SkillType::Buff, "Buff"},
      {SkillType::Decoy, "Decoy"},
      {SkillType::Recover, "Recover"},
      {SkillType::Push, "Push"},
      {SkillType::Shock, "Shock"},
  }};
};

// These numbers differ from FlashSalePackType, which also has Purple and Gold. Purple is 2 here
// but 1 there, so casting Rarity::Purple would yield the Gold pack type.
enum class Rarity : int {
  Grey = 0,
  Blue = 1,
  Purple = 2,
  Gold = 3,
};

template <>
struct engine::EnumNames<Rarity> {
  static constexpr std::array<std::pair<Rarity, std::string_view>, 4> values{{
      {Rarity::Grey, "Grey"},
      {Rarity::Blue, "Blue"},
      {Rarity::Purple, "Purple"},
      {Rarity::Gold, "Gold"},
  }};
};

// Kinds of equipment, numbered from 1, so zero is no valid kind. Weapon is a single kind here,
// while EqmSlotType splits it into two slots.
enum class EqmType : int {
  Weapon = 1,
  Armor = 2,
  Helmet = 3,
  Necklace = 4,
  Ring = 5,
};

template <>
struct engine::EnumNames<EqmType> {
  // As with skills, the index is the value minus one: Necklace is 4 and sits at index 3.
  static constexpr std::array<std::pair<EqmType, std::string_view>, 5> values{{
      {EqmType::Weapon, "Weapon"},
      {EqmType::Armor, "Armor"},
      {EqmType::Helmet, "Helmet"},
      {EqmType::Necklace, "Necklace"},
      {EqmType::Ring, "Ring"},
  }};
};

// Armor, Helmet, Necklace and Ring share their numbers with EqmType, but weapons do not:
// EqmType::Weapon is 1, which as a slot is SubWeapon, and MainWeapon is 0.
enum class EqmSlotType : int {
  MainWeapon = 0,
  SubWeapon = 1,
  Armor = 2,
  Helmet = 3,
  Necklace = 4,
  Ring = 5,
  // Has no counterpart in EqmType, whose values end at 5.
  Mission = 6,
};

template <>
struct engine::EnumNames<EqmSlotType> {
  static constexpr std::array<std::pair<EqmSlotType, std::string_view>, 7> values{{
      {EqmSlotType::MainWeapon, "MainWeapon"},
      {EqmSlotType::SubWeapon, "SubWeapon"},
      {EqmSlotType::Armor, "Armor"},
      {EqmSlotType::Helmet, "Helmet"},
      {EqmSlotType::Necklace, "Necklace"},
      {EqmSlotType::Ring, "Ring"},
      {EqmSlotType::Mission, "Mission"},
  }};
};

// Red-dot channels of the event hub.
enum class BadgeType : int {
  None = 0,
  Dungeon = 1,
  Upgrade = 2,
  Enhance = 3,
  Evolution = 4,
  Rune = 5,
  Store = 6,
  LuckyWheel = 7,
  MonsterUpgrade = 8,
  MonsterEnhance = 9,
  MonsterEvolution = 10,
  Skill = 11,
  Gacha = 12,
  Talent = 13,
  Hero = 14,
  // The equipment channels follow a different order from EqmType. Adding 14 to the type works for
  // Weapon, Armor and Necklace, but Helmet (3) would give 17, which is Ring.
  Weapon = 15,
  Armor = 16,
  Ring = 17,
  Necklace = 18,
  Helmet = 19,
  Mission = 20,
  SevenDayLogin = 21,
};

template <>
struct engine::EnumNames<BadgeType> {
  // Covers values 0 to 21, None included, so the size is one more than the highest value.
  static constexpr std::array<std::pair<BadgeType, std::string_view>, 22> values{{
      {BadgeType::None, "None"},
      {BadgeType::Dungeon, "Dungeon"},
      {BadgeType::Upgrade, "Upgrade"},
      {BadgeType::Enhance, "Enhance"},
      {BadgeType::Evolution, "Evolution"},
      {BadgeType::Rune, "Rune"},
      {BadgeType::Store, "Store"},
      {BadgeType::LuckyWheel, "LuckyWheel"},
      {BadgeType::MonsterUpgrade, "MonsterUpgrade"},
      {BadgeType::MonsterEnhance, "MonsterEnhance"},
      {BadgeType::MonsterEvolution, "MonsterEvolution"},
      {BadgeType::Skill, "Skill"},
      {BadgeType::Gacha, "Gacha"},
      {BadgeType::Talent, "Talent"},
      {BadgeType::Hero, "Hero"},
      {BadgeType::Weapon, "Weapon"},
      {BadgeType::Armor, "Armor"},
      {BadgeType::Ring, "Ring"},
      {BadgeType::Necklace, "Necklace"},
      {BadgeType::Helmet, "Helmet"},
      {BadgeType::Mission, "Mission"},
      {BadgeType::SevenDayLogin, "SevenDayLogin"},
  }};
};
