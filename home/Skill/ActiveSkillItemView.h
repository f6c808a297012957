#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rules/GameData/SkillDataConfig.h"

// One slot of the skills taken into battle on the skill page; a filled slot opens the skill popup.
class ActiveSkillItemView : public engine::Component {
 public:
  static constexpr int EmptySlot = -1;

  // Fills root with a slot: its button and skillIcon.
  static ActiveSkillItemView* Build(engine::GameObject& root);

  engine::Handle<engine::Button> skillButton;
  engine::Handle<engine::Image> skillIcon;

  // EmptySlot shows the empty icon and a button that cannot be tapped.
  void SetData(int skillId, std::shared_ptr<const SkillRows> configItems);
  int SkillId() const { return _skillId; }

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  int _skillId = EmptySlot;
  std::shared_ptr<const SkillRows> _configItems;
};
