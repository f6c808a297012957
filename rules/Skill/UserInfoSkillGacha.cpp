/*
 * Runs the paid skill draws: it draws first, then pays and adds the skills, and passes the reward
 * ids on in draw order.
 */
#include "core/Data/UserInfo.h"
#include "rules/Common/PayPrice.h"
#include "rules/Skill/SkillHelper.h"

void UserInfo::GachaSmallSkill(const RewardIdsCallback& callback) {
  _skillRewardIDs.clear();
  int skillId = SkillHelper::GachaSmallSkill();
  // Payment waits for the draw's result, so a player whose skills are all at the top level is not
  // charged and gets an empty list.
  if (skillId != SkillHelper::NoSkill) {
    PayPrice(*this, SkillHelper::GetCostGachaSmallSkill());
    AddSkill(skillId, 1);
    _skillRewardIDs.push_back(skillId);
  }
  if (callback) callback(_skillRewardIDs);
}

void UserInfo::GachaBigSkill(const RewardIdsCallback& callback) {
  _skillRewardIDs.clear();
  std::vector<int> drawn = SkillHelper::GachaBigSkill();
  if (!drawn.empty()) PayPrice(*this, SkillHelper::GetCostGachaBigSkill());
  for (int skillId : drawn) {
    AddSkill(skillId, 1);
    _skillRewardIDs.push_back(skillId);
  }
  if (callback) callback(_skillRewardIDs);
}
