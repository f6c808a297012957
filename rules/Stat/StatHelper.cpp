/*
 * Computes the stats a fighter starts from: a copy of the unit's base row is scaled by the
 * player's combined bonuses, the enemy timeline factor, a boss row or a buff, depending on the
 * entry point. The bonus tables are shared and read-only, while the resulting dictionaries are
 * returned by value. The hero path builds on the player-unit path, since its Hp and Damage start
 * from the finished stats of a line-up unit. Critical hits and talent switches read the bonus
 * tables directly, without a base row.
 */
#include "rules/Stat/StatHelper.h"

#include <cmath>

#include "core/Data/Player.h"
#include "core/Utilities/Constants/Constants.h"
#include "engine/core/Random.h"
#include "rules/Common/FightStateHooks.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Stat/MissingRowLog.h"

namespace {

float BonusOrDefault(const StatDictionary& bonuses, StatType statType) {
  const float* bonus = bonuses.Find(statType);
  return bonus ? *bonus : StatHelper::GetDefaultValue(statType);
}

// The float power of the enemy scaling, computed in double and rounded once to float.
float EnemyScale(int timeline) {
  // The threshold timeline itself has exponent 0 and so also gives 1; two timelines later the
  // factor is K_FACTOR_STAT_ENEMY squared. Without this return an earlier timeline would get a
  // negative exponent.
  if (timeline < Constants::END_TIMELINE_NON_SCALEUP) return 1;
  return static_cast<float>(std::pow(static_cast<double>(Constants::K_FACTOR_STAT_ENEMY),
                                     static_cast<double>(timeline - Constants::END_TIMELINE_NON_SCALEUP)));
}

// A player unit's stat with the combined bonus: a multiplicative stat scales the unit's base, an additive one (a
// chance) adds to it, so a bonus the player bought reaches units whose table gives that stat no base of its own.
float WithBonus(float base, const StatDictionary& bonuses, StatType statType) {
  const float bonus = BonusOrDefault(bonuses, statType);
  const bool additive = StatHelper::GetDefaultValue(statType) == 0;
  // A base of 100 with a factor of 1.2 gives 120; a chance with base 0 and bonus 0.05 gives 0.05,
  // where a product would stay 0.
  return additive ? base + bonus : base * bonus;
}

StatDictionary BaseStat(int unitId) { return DesignTableOf<UnitStatConfig>().GetBaseUnitStat(unitId); }

}  // namespace

StatDictionary StatHelper::GetFinalStat(int unitId, bool isPlayer, bool canScale) {
  StatDictionary base = BaseStat(unitId);
  if (isPlayer) {
    SharedStatDictionary all = GetAllBonusStat();
    StatDictionary result;
    // The base row decides which stats the result holds; the bonus table only changes their
    // values.
    for (const auto& [statType, value] : base) result.Set(statType, WithBonus(value, *all, statType));
    return result;
  }
  float factor = canScale ? EnemyScale(Player::CurrentUser().CurrentTimeLine) : 1.0f;
  base[StatType::Hp] *= factor;
  base[StatType::Damage] *= factor;
  return base;
}

float StatHelper::GetFinalStatValue(int unitId, StatType statType) {
  // The unit is evaluated as a player unit, a path on which canScale has no effect.
  StatDictionary stats = GetFinalStat(unitId, true, false);
  const float* value = stats.Find(statType);
  return value ? *value : 0.0f;
}

StatDictionary StatHelper::GetFinalStatHero(int heroId) {
  SharedStatDictionary all = GetAllBonusStat();
  StatDictionary base = BaseStat(heroId);
  // Both factors stay 1 when the hero has no row, so the hero then equals the reference unit in Hp
  // and Damage.
  float hpMod = 1;
  float damageMod = 1;
  if (const HeroDataItem* row = DesignTableOf<HeroDataConfig>().GetHeroDataItem(heroId)) {
    hpMod = row->hpMod;
    damageMod = row->damageMod;
  } else {
    LogMissingRowOnce("hero", heroId);
  }
  const auto& lineUp = Player::CurrentUser().CurrentUnits;
  // The reference already includes the player's bonuses; an empty line-up falls back to unit id 0.
  StatDictionary reference = GetFinalStat(lineUp.empty() ? 0 : lineUp.begin()->first, true, false);

  StatDictionary result;
  for (const auto& [statType, value] : base) {
    // The hero's own Hp and Damage values are not used, and the bonuses are not applied a second
    // time: a reference Hp of 200 with hpMod 1.5 gives 300.
    if (statType == StatType::Hp)
      result.Set(statType, reference[StatType::Hp] * hpMod);
    else if (statType == StatType::Damage)
      result.Set(statType, reference[StatType::Damage] * damageMod);
    else
      result.Set(statType, WithBonus(value, *all, statType));
  }
  // Comes last so that the hero options act on the finished values; the combined table leaves them
  // out, so they count once.
  AppendWith(result, *GetBonusStatHeroFromEquipment());
  return result;
}

StatDictionary StatHelper::GetFinalStatBoss(int bossId) {
  StatDictionary base = BaseStat(bossId);
  // The scaling row follows the player's current boss age; bossId only selects the base stats.
  int stage = Player::CurrentUser().curBossAgeIndex;
  float scaleHealth = 1;
  float scaleDamage = 1;
  if (const BossDataConfigItem* row = DesignTableOf<BossDataConfig>().GetBossDataConfigItem(stage)) {
    scaleHealth = row->scaleHealth;
    scaleDamage = row->scaleDamage;
  } else {
    LogMissingRowOnce("boss of Boss-dungeon age", stage);
  }
  StatDictionary result;
  for (const auto& [statType, value] : base) {
    if (statType == StatType::Hp)
      result.Set(statType, value * scaleHealth);
    else if (statType == StatType::Damage)
      result.Set(statType, value * scaleDamage);
    else
      result.Set(statType, value);
  }
  return result;
}

// buffPercent is a plain factor: 0.5 halves Hp and Damage, and the other stats stay as they are.
StatDictionary StatHelper::GetFinalStatChildUnit(int unitId, float buffPercent) {
  StatDictionary base = BaseStat(unitId);
  base[StatType::Hp] *= buffPercent;
  base[StatType::Damage] *= buffPercent;
  return base;
}

float StatHelper::GetMultiplierStat(StatType statType) { return BonusOrDefault(*GetAllBonusStat(), statType); }

float StatHelper::GetMultiplierStatEnemy(int timeline) { return EnemyScale(timeline); }

float StatHelper::GetFinalDamage(float damage, bool isTargetPlayer) {
  if (isTargetPlayer || FightStateHooks::CurrentGameState() == GameState::Monster) return damage;
  SharedStatDictionary all = GetAllBonusStat();
  const float* chance = all->Find(StatType::CriticalChance);
  if (!chance) return damage;
  float roll = engine::Random::Range(0.0f, 1.0f);
  const float* criticalDamage = all->Find(StatType::CriticalDamage);
  // A hit of 100 with a CriticalDamage factor of 1.2 becomes 100 * 1.5 * 1.2 = 180.
  if (roll < *chance && criticalDamage) return damage * 1.5f * *criticalDamage;
  return damage;
}

bool StatHelper::IsTalentSwitchOn(StatType statType) {
  // Reads the talent table alone, so bonuses from runes, purchases or equipment cannot turn a
  // switch on.
  const float* value = GetBonusStatFromTalent()->Find(statType);
  return value && *value > 0;
}

bool StatHelper::IsBattleResetActive() { return IsTalentSwitchOn(StatType::BattleReset); }
bool StatHelper::IsSkipZombieActive() { return IsTalentSwitchOn(StatType::SkipZombie); }
bool StatHelper::IsSkipBossActive() { return IsTalentSwitchOn(StatType::SkipBoss); }
bool StatHelper::IsSkipTimelineActive() { return IsTalentSwitchOn(StatType::SkipTimeline); }
