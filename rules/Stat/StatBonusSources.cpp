/*
 * Turns the player's runes, purchases, talents and equipment into stat tables and caches each one.
 * A getter builds its table on first use by feeding single bonuses to AddValueToDictionary, and
 * GetAllBonusStat joins four of the finished tables with AppendWith. The tables stay as built
 * until ResetCache, so code that changes the data behind them has to call it. Missing runes,
 * equipment items and their options are logged once and skipped.
 */
#include <algorithm>

#include "core/Data/Player.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Singleton/Singleton.h"
#include "rules/Equipment/EqmHelper.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Rune/RuneHelper.h"
#include "rules/Stat/MissingRowLog.h"
#include "rules/Stat/StatHelper.h"

namespace {

// An empty pointer means the table has not been built since the last reset.
struct Caches {
  SharedStatDictionary rune;
  SharedStatDictionary iap;
  SharedStatDictionary talent;
  SharedStatDictionary passiveEquipment;
  SharedStatDictionary heroEquipment;
  SharedStatDictionary all;
};

// One set of caches per run of the game.
Caches& Cache() { return Singleton::Of<Caches>(); }

// The cached table, or a new one built from the player's data of this moment. The slot is filled only after the
// build succeeded, so a failing build leaves no half-built table behind.
template <class Build>
SharedStatDictionary Cached(SharedStatDictionary& slot, Build build) {
  if (!slot) slot = std::make_shared<const StatDictionary>(build());
  return slot;
}

// The value function lets passive and hero options share this loop. A missing item ends the call,
// while a missing option is skipped and the rest still count.
void AddEquipmentOptions(StatDictionary& stats, int eqmId, const std::vector<const EqmOptInfo*>& options,
                         float (*value)(const EqmOptInfo&, int level), int level) {
  if (!DesignTableOf<EquipmentDataConfig>().GetEqmInfo(eqmId)) {
    LogMissingRowOnce("equipment item", eqmId);
    return;
  }
  for (const EqmOptInfo* option : options) {
    if (!option) {
      LogMissingRowOnce("option of equipment item", eqmId);
      continue;
    }
    StatHelper::AddValueToDictionary(stats, option->statType, value(*option, level));
  }
}

}  // namespace

// True for the stats whose bonuses add up; the bonuses of all others multiply.
bool StatHelper::IsPercentage(StatType statType) {
  const auto& additive = Constants::STAT_PERCENTAGE;
  return std::find(additive.begin(), additive.end(), statType) != additive.end();
}

// The value that leaves a stat unchanged: 0 where bonuses are added, 1 where they are multiplied.
float StatHelper::GetDefaultValue(StatType statType) { return IsPercentage(statType) ? 0.0f : 1.0f; }

// Takes a raw bonus and folds it into the running total. Bonuses of 0.1 and 0.2 give 0.3 for an
// additive stat, but 1.1 and then 1.1 * 1.2 = 1.32 for a multiplied one.
StatDictionary& StatHelper::AddValueToDictionary(StatDictionary& current, StatType statType, float value) {
  float* existing = current.Find(statType);
  if (IsPercentage(statType)) {
    if (existing)
      *existing += value;
    else
      current.Set(statType, value);
  } else {
    if (existing)
      *existing *= 1 + value;
    else
      current.Set(statType, 1 + value);
  }
  return current;
}

// Joins finished tables, whose multiplied stats already hold factors such as 1.1, so values are
// multiplied as they are, without adding 1 again. A running value that is not above 0 is replaced
// by the source's value.
void StatHelper::AppendWith(StatDictionary& target, const StatDictionary& source) {
  for (const auto& [statType, value] : source) {
    float* running = target.Find(statType);
    if (!running)
      target.Set(statType, value);
    else if (*running > 0)
      *running = IsPercentage(statType) ? *running + value : *running * value;
    else
      *running = value;
  }
}

SharedStatDictionary StatHelper::GetBonusStatFromRune() {
  return Cached(Cache().rune, [] {
    StatDictionary stats;
    for (const auto& [runeId, rune] : Player::CurrentUser().CurrentRunes) {
      if (!DesignTableOf<RuneDataConfig>().GetRuneInfo(runeId)) {
        LogMissingRowOnce("rune", runeId);
        continue;
      }
      for (const OptInfo* option : RuneHelper::GetListOpt(runeId)) {
        if (!option) {
          LogMissingRowOnce("option of rune", runeId);
          continue;
        }
        // The rune's level sets the size of each option's bonus.
        AddValueToDictionary(stats, option->stat, option->GetValue(rune.level));
      }
    }
    return stats;
  });
}

SharedStatDictionary StatHelper::GetBonusStatFromIAP() {
  return Cached(Cache().iap, [] {
    StatDictionary stats;
    for (const auto& [statType, value] : Player::CurrentUser().IAPBonus) AddValueToDictionary(stats, statType, value);
    return stats;
  });
}

SharedStatDictionary StatHelper::GetBonusStatFromTalent() {
  return Cached(Cache().talent, [] {
    const auto& table = DesignTableOf<TalentDataConfig>();
    StatDictionary stats;
    for (const auto& [nodeId, node] : Player::CurrentUser().TalentData)
      AddValueToDictionary(stats, table.GetStatTypeById(nodeId), table.GetCurrentStatValue(nodeId, node.currentLevel));
    return stats;
  });
}

// Counts every owned item at its own level, whether or not it is worn.
SharedStatDictionary StatHelper::GetBonusStatPassiveFromEquipment() {
  return Cached(Cache().passiveEquipment, [] {
    StatDictionary stats;
    for (const auto& [eqmId, eqm] : Player::CurrentUser().OwnedEquipments())
      AddEquipmentOptions(
          stats, eqmId, EqmHelper::GetListPassiveOpt(eqmId),
          [](const EqmOptInfo& option, int level) { return option.GetPassiveOptValue(level); }, eqm.level);
    return stats;
  });
}

// Counts only the items in the outfit slots. GetAllBonusStat leaves this table out, so a caller
// that needs hero bonuses must ask for it separately.
SharedStatDictionary StatHelper::GetBonusStatHeroFromEquipment() {
  return Cached(Cache().heroEquipment, [] {
    StatDictionary stats;
    for (const auto& [slot, eqmId] : Player::CurrentUser().OutfittedEquipments()) {
      if (eqmId == 0) continue;  // an empty slot
      // The item's level does not count for hero options.
      AddEquipmentOptions(
          stats, eqmId, EqmHelper::GetListHeroOpt(eqmId),
          [](const EqmOptInfo& option, int) { return option.GetHeroOptValue(); }, 0);
    }
    return stats;
  });
}

// Building this table also fills the caches of the four sources it reads.
SharedStatDictionary StatHelper::GetAllBonusStat() {
  return Cached(Cache().all, [] {
    StatDictionary stats;
    AppendWith(stats, *GetBonusStatFromRune());
    AppendWith(stats, *GetBonusStatFromIAP());
    AppendWith(stats, *GetBonusStatFromTalent());
    AppendWith(stats, *GetBonusStatPassiveFromEquipment());
    return stats;
  });
}

// Drops all tables together, since the combined one depends on the others. A caller still holding
// a table keeps the old values, because the pointer is shared and the table is const.
void StatHelper::ResetCache() { Cache() = Caches{}; }
