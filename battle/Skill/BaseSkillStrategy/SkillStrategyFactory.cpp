/*
 * Maps a skill type to a fresh strategy object, so no two equipped skills share one.
 * BattleSkillSetup asks for one per model and then hands the model over through Init.
 */
#include "battle/Skill/BaseSkillStrategy/SkillStrategyFactory.h"

#include "battle/Skill/BaseSkillStrategy/BuffSkill/BuffSkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/DecoySkill/DecoySkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/FreezeSkill/FreezeSkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/MeteorSkill/MeteorSkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/MoraleSkill/MoraleSkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/PushSkill/PushSkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/RecoverSkill/RecoverSkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/ShockSkill/ShockSkillStrategy.h"

std::shared_ptr<ISkillStrategy> SkillStrategyFactory::GetSkillStrategy(SkillType skillType) {
  // Without a default case a compiler can warn about an enumerator that has none. BattleSkillSetup
  // counts on a strategy for each model it holds, so a new type needs its case here before its
  // models are built.
  switch (skillType) {
    case SkillType::Freeze:
      return std::make_shared<Skill::FreezeSkill::FreezeSkillStrategy>();
    case SkillType::Meteor:
      return std::make_shared<MeteorSkillStrategy>();
    case SkillType::Morale:
      return std::make_shared<MoraleSkillStrategy>();
    case SkillType::Buff:
      return std::make_shared<BuffSkillStrategy>();
    case SkillType::Decoy:
      return std::make_shared<DecoySkillStrategy>();
    case SkillType::Recover:
      return std::make_shared<RecoverSkillStrategy>();
    case SkillType::Push:
      return std::make_shared<PushSkillStrategy>();
    case SkillType::Shock:
      return std::make_shared<ShockSkillStrategy>();
  }
  return nullptr;
}
