/*
 * Picks the model class that matches a skill type and builds it from the given level data, which
 * the model reads once in its constructor.
 */
#include "battle/Skill/BaseSkillModel/SkillModelFactory.h"

#include "battle/Skill/BaseSkillModel/SkillModels.h"

// A non-null result does not prove that the data matched: with a null row or one of another kind
// the constructor logs an error and the model still comes back, its numbers at 0.
std::shared_ptr<SkillModel> SkillModelFactory::GetSkillModel(SkillType skillType,
                                                             const SkillModelData& skillModelData) {
  switch (skillType) {
    case SkillType::Freeze:
      return std::make_shared<FreezeSkillModel>(skillType, skillModelData);
    case SkillType::Meteor:
      return std::make_shared<MeteorSkillModel>(skillType, skillModelData);
    case SkillType::Morale:
      return std::make_shared<MoraleSkillModel>(skillType, skillModelData);
    case SkillType::Buff:
      return std::make_shared<BuffSkillModel>(skillType, skillModelData);
    case SkillType::Decoy:
      return std::make_shared<DecoySkillModel>(skillType, skillModelData);
    case SkillType::Recover:
      return std::make_shared<RecoverSkillModel>(skillType, skillModelData);
    case SkillType::Push:
      return std::make_shared<PushSkillModel>(skillType, skillModelData);
    case SkillType::Shock:
      return std::make_shared<ShockSkillModel>(skillType, skillModelData);
  }
  // Reached by a value that matches no case, such as an integer cast to the enum.
  return nullptr;
}
