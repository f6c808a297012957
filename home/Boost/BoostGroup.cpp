/*
 * Turns the stat bonuses of one source into the text of a detail block. Show fetches the table
 * through Bonuses, hides the object if the table is empty, and otherwise writes what Lines makes
 * of it.
 */
#include "home/Boost/BoostGroup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/NumberExtensions.h"
#include "rules/Stat/StatHelper.h"

namespace {

bool NeverListed(StatType stat) {
  const auto& hidden = Constants::NOW_SHOW_DETAIL;
  return std::find(hidden.begin(), hidden.end(), stat) != hidden.end();
}

}  // namespace

StatDictionary BoostGroup::Bonuses(GroupBoostInclude group) {
  switch (group) {
    case GroupBoostInclude::None: {
      // A local copy, so the neutral entries added below stay out of the table StatHelper
      // returned.
      StatDictionary all = *StatHelper::GetAllBonusStat();
      for (StatType stat : {StatType::Damage, StatType::Hp})
        if (!all.Find(stat)) all.Set(stat, StatHelper::GetDefaultValue(stat));
      return all;
    }
    case GroupBoostInclude::Rune:
      return *StatHelper::GetBonusStatFromRune();
    case GroupBoostInclude::Talent:
      return *StatHelper::GetBonusStatFromTalent();
    case GroupBoostInclude::Equipment:
      return *StatHelper::GetBonusStatPassiveFromEquipment();
    case GroupBoostInclude::Hero:
      return *StatHelper::GetBonusStatHeroFromEquipment();
  }
  // Reached only by a value outside the named sources; the empty table makes Show hide the block.
  return {};
}

std::string BoostGroup::Lines(const StatDictionary& bonuses) {
  std::vector<std::pair<StatType, float>> sorted(bonuses.begin(), bonuses.end());
  // Orders by the numeric value of StatType, not by the localized name, so the language does not
  // affect the order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (const auto& [stat, value] : sorted) {
    if (NeverListed(stat)) continue;
    const std::string name = LocalizationUtils::GetStatLocalized(stat);
    if (StatHelper::IsPercentage(stat)) {
      // Percentages are held as fractions: 0.05 times 100 gives the 5 that is printed.
      if (value > 0) text += name + " +" + NumberExtensions::SimpleFormat(value * 100, "C2") + "%\n";
    } else if (stat == StatType::Hp || stat == StatType::Damage || value > 1) {
      // A factor of 1 changes nothing, so other stats need more than 1, while Hp and Damage are
      // printed even then.
      text += name + " x" + NumberExtensions::SimpleFormat(value, "C2") + "\n";
    }
  }
  return text;
}

void BoostGroup::Show() {
  const StatDictionary bonuses = Bonuses(group);
  if (bonuses.size() == 0) {
    gameObject()->SetActive(false);
    return;
  }
  statText->text = Lines(bonuses);
}
