#pragma once
#include "core/Data/GameEnums.h"
#include "rules/Stat/StatDictionary.h"

// Turns the base stats of the design tables into the stats a fighter enters battle with, from the player's five
// bonus sources: owned runes, bought bonuses, talents, the passive options of every owned item and the hero options
// of the items the hero wears. Each source and the combination of the first four are built once and cached until
// ResetCache; a cache is stored only once its table is complete. Main thread only.
//
// Additive stats (Constants::STAT_PERCENTAGE) sum their bonuses from 0; every other stat multiplies factors (1 + v)
// from 1.
class StatHelper {
 public:
  // Player units get every bonus; enemy units only the timeline scaling of Hp and Damage, when canScale.
  static StatDictionary GetFinalStat(int unitId, bool isPlayer, bool canScale);
  static float GetFinalStatValue(int unitId, StatType statType);
  // Hp and Damage follow the player's first line-up unit; the hero's own equipment applies on top.
  static StatDictionary GetFinalStatHero(int heroId);
  static StatDictionary GetFinalStatBoss(int bossId);
  static StatDictionary GetFinalStatChildUnit(int unitId, float buffPercent);

  // The player's combined bonus of a stat, or its neutral value.
  static float GetMultiplierStat(StatType statType);
  static float GetMultiplierStatEnemy(int timeline);
  // One hit on an enemy after the critical roll.
  static float GetFinalDamage(float damage, bool isTargetPlayer);

  // Talent switches: on as soon as the talent record holds a node of the stat, whatever its level.
  static bool IsBattleResetActive();
  static bool IsSkipZombieActive();
  static bool IsSkipBossActive();
  static bool IsSkipTimelineActive();

  // The cached tables; the combination never includes the hero equipment.
  static SharedStatDictionary GetAllBonusStat();
  static SharedStatDictionary GetBonusStatFromRune();
  static SharedStatDictionary GetBonusStatFromTalent();
  static SharedStatDictionary GetBonusStatPassiveFromEquipment();
  static SharedStatDictionary GetBonusStatHeroFromEquipment();

  // Adds one contribution by the rule of its stat's kind; returns current.
  static StatDictionary& AddValueToDictionary(StatDictionary& current, StatType statType, float value);
  static float GetDefaultValue(StatType statType);
  // Empties all six caches; tables already handed out stay valid for their holders.
  static void ResetCache();
  // Whether the stat sums its bonuses from 0 (Constants::STAT_PERCENTAGE) rather than multiplying factors from 1.
  static bool IsPercentage(StatType statType);

 private:
  static SharedStatDictionary GetBonusStatFromIAP();
  // Combines a source into the running combination; a running value of 0 or less is replaced, not combined.
  static void AppendWith(StatDictionary& target, const StatDictionary& source);
  static bool IsTalentSwitchOn(StatType statType);
};
