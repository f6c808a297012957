#pragma once
#include "battle/Skill/BaseSkillModel/SkillModelData.h"
#include "core/Data/GameEnums.h"

// The numbers of one equipped skill for one battle, taken from its level row when the battle is set up, and the
// uses left. Every model starts with one use and nothing gives it back.
class SkillModel {
 public:
  virtual ~SkillModel() = default;

  ::SkillType skillType;
  int TriggerCountCanUse = 1;

  void ResetSkill() {}

 protected:
  explicit SkillModel(::SkillType type) : skillType(type) {}

  // The level row as the model's own row kind; null, with a logged error, when the data holds none of that kind.
  template <class Row>
  static const Row* RowOf(const SkillModelData& data, ::SkillType type) {
    const auto* row = dynamic_cast<const Row*>(data.skillDataConfigItem.get());
    if (!row) LogMissingRow(type);
    return row;
  }
  static void LogMissingRow(::SkillType type);
  // The final damage of the player's first current unit, read now; the damage skills scale it.
  static float FirstUnitDamage();
};
