#include "home/Equipment/EquipmentBoostTab.h"

#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/NumberExtensions.h"
#include "rules/Stat/StatHelper.h"
#include "widgets/Common/StatBoostText.h"

void EquipmentBoostTab::ReloadUI() {
  _bonusStats = Bonuses();
  StatBoostText::Show(
      StatBoostText::Lines(_bonusStats, [this](StatType stat, float value) { return Line(stat, value); }), *statInfo,
      notifyObject.Get());
}

StatDictionary HeroBoostTab::Bonuses() const { return *StatHelper::GetBonusStatHeroFromEquipment(); }

std::string HeroBoostTab::Line(StatType stat, float value) const { return StatBoostText::Factor(stat, value); }

StatDictionary PassiveBoostTab::Bonuses() const { return *StatHelper::GetBonusStatPassiveFromEquipment(); }

// Additive stats are summed from 0 (a 5 % block chance is 0.05), the others multiplied from 1 (25 % more damage is
// 1.25), so only the latter lose their 1.
std::string PassiveBoostTab::Line(StatType stat, float value) const {
  const float percent = StatHelper::IsPercentage(stat) ? value * 100 : (value - 1) * 100;
  return "+" + NumberExtensions::SimpleFormat(percent, "C1") + "% " + LocalizationUtils::GetStatLocalized(stat) + "\n";
}
