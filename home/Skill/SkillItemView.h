#pragma once
#include <memory>

#include "core/Data/SkillData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/GameData/SkillDataConfig.h"

// A skill card: an owned skill with its level and fragment progress (skill page, skill popup), or a reward card
// after a draw. Its button, when it has one, opens the skill popup.
class SkillItemView : public engine::Component {
 public:
  // Fills root with a card: skillIcon, levelText, fillAmountLevel with fragmentCount, upgradeIcon, newTagObject,
  // and skillButton when `withButton`.
  static SkillItemView* Build(engine::GameObject& root, bool withButton);

  engine::Handle<engine::Image> skillIcon;
  engine::Handle<engine::Image> fillAmountLevel;
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::Text> fragmentCount;
  engine::Handle<engine::Button> skillButton;  // optional
  engine::Handle<engine::GameObject> upgradeIcon;
  engine::Handle<engine::GameObject> newTagObject;  // optional

  void SetData(int skillId, const SkillData& skillData, std::shared_ptr<const SkillRows> configItems);
  void SetRewardData(int skillId);
  // The new tag follows the owned record's flag.
  void SetNewTag();
  int SkillId() const { return _skillId; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void SetIcon();
  void OpenSkillInfo();

  int _skillId = 0;
  SkillData _skillData;
  std::shared_ptr<const SkillRows> _configItems;
};
