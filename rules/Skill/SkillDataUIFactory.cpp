/*
 * Chooses the describer for a skill type and lets it write the stat line from the skill's level
 * rows.
 */
#include "rules/Skill/SkillDataUIFactory.h"

#include <memory>
#include <stdexcept>

#include "rules/Skill/SkillDataUIItems.h"

namespace {

// The describer takes its own copy of the row list. A new skill type needs a case here, or it
// falls through to the throw below.
std::unique_ptr<ISkillDataUIItem> CreateDescriber(SkillType skillType, const SkillRows& config) {
  switch (skillType) {
    case SkillType::Freeze:
      return std::make_unique<FreezeSkillDataUIItem>(config);
    case SkillType::Meteor:
      return std::make_unique<MeteorSkillDataUIItem>(config);
    case SkillType::Morale:
      return std::make_unique<MoraleSkillDataUIItem>(config);
    case SkillType::Buff:
      return std::make_unique<BuffSkillDataUIItem>(config);
    case SkillType::Decoy:
      return std::make_unique<DecoySkillDataUIItem>(config);
    case SkillType::Recover:
      return std::make_unique<RecoverSkillDataUIItem>(config);
    case SkillType::Push:
      return std::make_unique<PushSkillDataUIItem>(config);
    case SkillType::Shock:
      return std::make_unique<ShockSkillDataUIItem>(config);
  }
  throw std::out_of_range("skillType");
}

}  // namespace

SkillDataUI SkillDataUIFactory::GetSkillDataUI(SkillType skillType, int level, const SkillRows& config) {
  // The describer is a temporary that lives until the end of this statement; the stat line is
  // returned by value and outlives it.
  return CreateDescriber(skillType, config)->GetSkillDataUI(skillType, level);
}
