#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "battle/Skill/BaseSkillModel/SkillModel.h"
#include "battle/Skill/BaseSkillStrategy/ISkillStrategy.h"
#include "engine/core/Cancellation.h"
#include "engine/tasks/Task.h"

class SkillButton;

// The skills of one battle as every battle screen sets them up: one model per equipped skill, one strategy per
// model, one button per slot, and the end of them all when the battle ends. Each screen owns one and calls the
// four steps in this order.
class BattleSkillSetup {
 public:
  // A model for each id of UserInfo.activeSkills, in list order, from the row of the skill's saved level + 1.
  // An id of no skill type, or a skill without such a row, is left out with a logged error.
  engine::Task<> InitSkillModel(engine::CancellationToken cancellationToken);
  // A new cancellation source, and a strategy for each model.
  void InitSkillStrategy();
  // Binds the button of each position that has a skill and shows it; hides the others.
  void InitSkillButton(const std::vector<SkillButton*>& skillButtons);
  // Ends every skill of the battle: CancelSkill on each strategy, then the source is cancelled and dropped.
  void CancelAllSkill();

  const std::vector<std::shared_ptr<SkillModel>>& Models() const { return models; }
  const std::vector<std::shared_ptr<ISkillStrategy>>& Strategies() const { return strategies; }
  engine::CancellationToken Token() const { return source ? source->Token() : engine::CancellationToken(); }

 private:
  std::vector<std::shared_ptr<SkillModel>> models;
  std::vector<std::shared_ptr<ISkillStrategy>> strategies;
  std::optional<engine::CancellationSource> source;
};
