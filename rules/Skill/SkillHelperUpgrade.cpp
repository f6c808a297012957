/*
 * Checks a skill's fragments against the cumulative threshold for its current level, taken from
 * the skill common table.
 */
#include "core/Data/Player.h"
#include "rules/Common/FragmentThreshold.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Skill/SkillHelper.h"

int SkillHelper::GetRequiredFragmentToLevel(int level) {
  return RequiredFragmentToLevel(DesignTableOf<SkillCommonConfig>().FirstOnlyConfig().fragmentRequired, level);
}

bool SkillHelper::CanUpgradeSkill(int skillId) {
  const SkillData* skill = Player::CurrentUser().UnlockSkills.Find(skillId);
  // A skill that is not unlocked cannot be upgraded.
  return skill && skill->fragmentCount >= GetRequiredFragmentToLevel(skill->level);
}
