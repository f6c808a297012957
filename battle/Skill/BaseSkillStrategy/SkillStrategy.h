#pragma once
#include <memory>

#include "battle/Skill/BaseSkillModel/SkillModel.h"
#include "battle/Skill/BaseSkillStrategy/ISkillStrategy.h"

// The strategy of the skill whose model is T. Init copies the model's numbers into the strategy (InitAction), so a
// later change of the model changes nothing but the uses left, which are read from the model each time.
//
// A fired skill runs on after its button is gone and its callbacks may run after its task: the skills' tasks and
// callbacks work on copies of the numbers, never on the strategy object itself.
template <class T>
class SkillStrategy : public ISkillStrategy {
 public:
  ::SkillType skillType() const final { return skillType_; }
  void SetSkillType(::SkillType value) final { skillType_ = value; }

  bool CanUseSkill() const final { return _ownerSkillModel && _ownerSkillModel->TriggerCountCanUse > 0; }

  // A model of another kind leaves the strategy without a model.
  void Init(std::shared_ptr<SkillModel> skillModel) override {
    _ownerSkillModel = std::dynamic_pointer_cast<T>(std::move(skillModel));
    if (!_ownerSkillModel) return;
    skillType_ = _ownerSkillModel->skillType;
    InitAction(*_ownerSkillModel);
  }
  void CancelSkill() override {}

 protected:
  virtual void InitAction(const T& skillModel) = 0;

  std::shared_ptr<T> _ownerSkillModel;

 private:
  ::SkillType skillType_{};
};
