/*
 * Keeps the player's unlocked skills and the list of equipped ones. Unlocked skills are stored by
 * id with level and fragments, while activeSkills holds ids in the order they were equipped,
 * oldest first, and that order decides which skill gives way.
 */
#include <algorithm>

#include "core/Data/UserInfo.h"
#include "core/Utilities/Constants/Constants.h"
#include "rules/Common/BadgeRules.h"
#include "rules/Skill/SkillSlots.h"

// Timelines up to 5 give one slot, 6 to 8 give two, and 9 onwards three.
int GetMaxActiveSkills(int timeLine) {
  if (timeLine <= 5) return 1;
  if (timeLine <= 8) return 2;
  return 3;
}

void UserInfo::AddSkill(int skillId, int fragmentCount) {
  if (SkillData* skill = UnlockSkills.Find(skillId))
    skill->fragmentCount += fragmentCount;
  else
    UnlockSkills.Set(skillId, SkillData(0, 0));
}

// Unlike AddSkill, a first copy keeps its fragments, and the skill is equipped at once when no
// other is.
void UserInfo::AddSkillPremium(int skillId, int fragmentCount) {
  if (SkillData* skill = UnlockSkills.Find(skillId))
    skill->fragmentCount += fragmentCount;
  else
    UnlockSkills.Set(skillId, SkillData(fragmentCount, 0));
  if (activeSkills.empty()) EquipSkill(skillId);
}

void UserInfo::LevelUpSkill(int skillId) {
  if (SkillData* skill = UnlockSkills.Find(skillId)) ++skill->level;
}

// Equipping an active skill again changes nothing, not even its place. With two slots holding 1
// and 2, equipping 3 drops 1 and leaves 2 and 3.
void UserInfo::EquipSkill(int skillId) {
  if (IsSkillActive(skillId)) return;
  // Also trims a loaded list that is longer than the cap.
  std::size_t cap = static_cast<std::size_t>(GetMaxActiveSkills(CurrentTimeLine));
  while (activeSkills.size() >= cap) activeSkills.erase(activeSkills.begin());
  activeSkills.push_back(skillId);
}

void UserInfo::UnEquipSkill(int skillId) { std::erase(activeSkills, skillId); }

bool UserInfo::IsSkillActive(int skillId) const {
  return std::find(activeSkills.begin(), activeSkills.end(), skillId) != activeSkills.end();
}

// Level 0 can mean either a new skill or one not unlocked; AcquiredSkill tells them apart.
int UserInfo::GetLevelByIdSkill(int skillId) const {
  const SkillData* skill = UnlockSkills.Find(skillId);
  return skill ? skill->level : 0;
}

bool UserInfo::IsSkillMaxLevel(int id) const {
  const SkillData* skill = UnlockSkills.Find(id);
  return skill && skill->level == Constants::MAX_SKILL_LEVEL;
}

bool UserInfo::IsAllSkillMaxLevel() const {
  // The size check catches skills not unlocked yet, which the loop below would not see.
  if (UnlockSkills.size() != engine::EnumNames<SkillType>::values.size()) return false;
  return std::all_of(UnlockSkills.begin(), UnlockSkills.end(),
                     [](const auto& entry) { return entry.second.level == Constants::MAX_SKILL_LEVEL; });
}

void UserInfo::UpdateSkillNotify() { PostBadgeFlag(BadgeType::Skill, CanSkillNotify()); }
