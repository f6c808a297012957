/*
 * Builds the skills of a battle and hands them to the buttons. Models, strategies and buttons are
 * matched by index alone, so the strategies must be rebuilt after the models and before the
 * buttons are bound. The cancellation source made with the strategies supplies the token that each
 * bound button passes to its casts.
 */
#include "battle/Skill/BattleSkillSetup.h"

#include "battle/Skill/BaseSkillModel/SkillModelFactory.h"
#include "battle/Skill/BaseSkillStrategy/SkillStrategyFactory.h"
#include "battle/Skill/BaseSkillUI/SkillButton.h"
#include "core/Data/Player.h"
#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "rules/GameData/ConfigDataManager.h"

engine::Task<> BattleSkillSetup::InitSkillModel(engine::CancellationToken cancellationToken) {
  models.clear();
  // A copy: the list may change while the rows load.
  std::vector<int> skillIds = Player::CurrentUser().activeSkills;
  for (int skillId : skillIds) {
    auto type = static_cast<SkillType>(skillId);
    if (!engine::EnumIsDefined(type)) {
      engine::Debug::LogError("Skill " + std::to_string(skillId) + " is no skill type");
      continue;
    }
    const SkillData* saved = Player::CurrentUser().UnlockSkills.Find(skillId);
    // A skill without a saved entry counts as level 0 and reads row 1; a saved level of 3 reads
    // row 4.
    int level = saved ? saved->level : 0;
    auto row = co_await ConfigDataManager::Instance()->GetSkillDataConfigItem(type, level + 1, cancellationToken);
    std::shared_ptr<SkillModel> model = row ? SkillModelFactory::GetSkillModel(type, SkillModelData{row}) : nullptr;
    if (!model) {
      engine::Debug::LogError("Skill " + std::to_string(skillId) + " has no level row " + std::to_string(level + 1));
      continue;
    }
    // Skipped ids leave no gap: if the second of three ids fails, the third skill takes index 1
    // and so the second button.
    models.push_back(std::move(model));
  }
}

void BattleSkillSetup::InitSkillStrategy() {
  source.emplace();
  strategies.clear();
  for (const auto& model : models) {
    std::shared_ptr<ISkillStrategy> strategy = SkillStrategyFactory::GetSkillStrategy(model->skillType);
    strategy->Init(model);
    strategies.push_back(std::move(strategy));
  }
}

void BattleSkillSetup::InitSkillButton(const std::vector<SkillButton*>& skillButtons) {
  for (std::size_t i = 0; i < skillButtons.size(); ++i) {
    SkillButton* button = skillButtons[i];
    if (!button) continue;
    bool hasSkill = i < models.size() && i < strategies.size();
    if (hasSkill) button->SetData(strategies[i], models[i], Token());
    button->gameObject()->SetActive(hasSkill);
  }
}

void BattleSkillSetup::CancelAllSkill() {
  for (const auto& strategy : strategies) strategy->CancelSkill();
  if (source) source->Cancel();
  // From here on Token() gives a default token, and a further call skips the cancel.
  source.reset();
}
