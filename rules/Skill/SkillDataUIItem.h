#pragma once
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/Utilities/Extensions/GameExtensions.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "rules/GameData/SkillDataConfig.h"
#include "rules/Skill/SkillDataUI.h"
#include "rules/Skill/SkillHelper.h"

// What every describer shares: its level rows read as the skill's own row type, the choice between the plain and the
// upgrade text, and the percentage forms of the values.
template <class Row>
class SkillDataUIItem : public ISkillDataUIItem {
 public:
  SkillRows configItems;

  explicit SkillDataUIItem(SkillRows configItems) : configItems(std::move(configItems)) {}

 protected:
  // Throws std::out_of_range past the rows and std::invalid_argument for a row of another skill.
  const Row& RowAt(int level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= configItems.size())
      throw std::out_of_range("no skill row for level " + std::to_string(level));
    const auto* row = dynamic_cast<const Row*>(configItems[static_cast<std::size_t>(level)].get());
    if (!row) throw std::invalid_argument("the skill rows belong to another skill");
    return *row;
  }

  // The upgrade text needs the next row, so the top level always shows the plain text.
  bool UsesUpgradeForm(SkillType skillType, int level) const {
    return SkillHelper::CanUpgradeSkill(static_cast<int>(skillType)) && level >= 0 &&
           static_cast<std::size_t>(level) + 1 < configItems.size();
  }

  static SkillDataUI Describe(SkillType skillType, bool upgrade, const FormatArgs& arguments) {
    std::string key = std::string(upgrade ? "gacha_skill_stat_upgrade_description_" : "gacha_skill_stat_description_") +
                      GameExtensions::ToLowercaseFormat(skillType);
    return SkillDataUI(LocalizationUtils::GetGeneralLocalized(key, arguments));
  }

  static float Percent(float value) { return value * 100; }
  // The next level's percentage minus the current one, rounded half to even.
  static int PercentRise(float current, float next) {
    return static_cast<int>(std::nearbyint(Percent(next) - Percent(current)));
  }
};

// A skill whose stat line is one percentage: {0} the percentage, and in the upgrade form {1} its rise.
template <class Row, float Row::*Field>
class PercentSkillDataUIItem : public SkillDataUIItem<Row> {
 public:
  using SkillDataUIItem<Row>::SkillDataUIItem;

  SkillDataUI GetSkillDataUI(SkillType skillType, int skillLevel) override {
    float current = this->RowAt(skillLevel).*Field;
    if (!this->UsesUpgradeForm(skillType, skillLevel))
      return this->Describe(skillType, false, {this->Percent(current)});
    float next = this->RowAt(skillLevel + 1).*Field;
    return this->Describe(skillType, true, {this->Percent(current), this->PercentRise(current, next)});
  }
};
