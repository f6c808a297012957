#pragma once
#include <memory>

#include "battle/Skill/BaseSkillModel/SkillModel.h"
#include "battle/Skill/BaseSkillStrategy/ISkillStrategy.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The in-battle button of one equipped skill: shows the skill's icon and fires the skill once. When `goAd` is
// shown the skill is paid for with a rewarded ad first.
class SkillButton : public engine::Component {
 public:
  static constexpr const char* SPRITE_NAME_FORMAT = "sprite-ui-{0}-icon";
  static constexpr const char* PREMIUM_PLACEMENT = "skill_premium";

  // Set on the template; goAd may be absent.
  engine::Image* skillIcon = nullptr;
  engine::Button* skillButton = nullptr;
  engine::GameObject* goAd = nullptr;

  // Binds the button to this battle's skill; the token ends the skill's waits when the battle ends.
  void SetData(std::shared_ptr<ISkillStrategy> skillStrategy, std::shared_ptr<SkillModel> skillModel,
               engine::CancellationToken cancellationToken);
  void ShowAd(bool isShow);
  // Clickable exactly while the skill can be used.
  void UpdateButtonBehaviour();
  void OnTriggerSkill();
  void UseSkill();

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  bool CanUseSkill() const { return _skillStrategy && _skillStrategy->CanUseSkill(); }

  std::shared_ptr<ISkillStrategy> _skillStrategy;
  std::shared_ptr<SkillModel> _skillModel;
  ::SkillType _skillType{};
  engine::CancellationToken _cancellationToken;
};
