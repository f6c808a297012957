/*
 * Decides the red dots of the talent and skill tabs and merges them with the hero and rune rules
 * into the gacha dot. Both tabs stay dark up to their unlock timeline and whenever
 * ClickedTabSession holds them. Past those gates, a tab missing from ClickedTab lights up, as does
 * one with something to spend on.
 */
#include "core/Data/UserInfo.h"
#include "rules/Common/BadgeRules.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Skill/SkillHelper.h"

namespace {
constexpr int TalentUnlockTimeline = 6;  // the dot shows from the timeline after this one
constexpr int SkillUnlockTimeline = 2;
}  // namespace

bool UserInfo::CanTalentNotify() {
  if (CurrentTimeLine <= TalentUnlockTimeline || HoldsTab(ClickedTabSession, BadgeType::Talent)) return false;
  return GetResource(ResourceID::TalentToken) > 0 || !HoldsTab(ClickedTab, BadgeType::Talent);
}

void UserInfo::UpdateTalentNotify() { PostBadgeFlag(BadgeType::Talent, CanTalentNotify()); }

bool UserInfo::CanSkillNotify() {
  if (CurrentTimeLine <= SkillUnlockTimeline || HoldsTab(ClickedTabSession, BadgeType::Skill)) return false;
  // Tested before the costs, so a tab not yet opened lights up even when the player can afford
  // nothing.
  if (!HoldsTab(ClickedTab, BadgeType::Skill)) return true;
  const auto& common = DesignTableOf<SkillCommonConfig>().FirstOnlyConfig();
  if (GetResource(ResourceID::Essence) > common.costGacha_1.value) return true;
  for (const auto& [skillId, skill] : UnlockSkills)
    if (SkillHelper::CanUpgradeSkill(skillId)) return true;
  return false;
}

void UserInfo::UpdateGachaNotify() {
  // Every rule runs, so none of them is skipped by an earlier one holding.
  bool hero = CanHeroNotify();
  bool talent = CanTalentNotify();
  bool skill = CanSkillNotify();
  bool rune = CanRuneNotify();
  PostBadgeFlag(BadgeType::Gacha, hero || talent || skill || rune);
}
