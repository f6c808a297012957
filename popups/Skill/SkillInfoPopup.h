#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/Skill/SkillItemView.h"
#include "rules/Skill/SkillInfoData.h"

// One owned battle skill: its card, name, description and the numbers of its level, with the free level-up once
// enough fragments are in and the way into or out of the battle set. Opened with a SkillInfoData; without data it
// shows the previous skill again. It stays open after every button.
class SkillInfoPopup : public engine::Controller {
 public:
  // Card (the skill card), SkillName, Description, SkillStatInfo, UpgradeButton, EquipButton, UnEquipButton, and
  // the close controls.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<SkillItemView> skillItemView;
  engine::Handle<engine::Text> skillName;
  engine::Handle<engine::Text> description;
  engine::Handle<engine::Text> skillStatInfo;
  engine::Handle<engine::Button> upgradeButton;
  engine::Handle<engine::Button> equipButton;
  engine::Handle<engine::Button> unEquipButton;

  void ReloadUI();
  // The stat line of that level; empty when the skill's rows are missing or do not reach the level.
  static std::string GetSkillDescription(const SkillInfoData& data, int skillLevel);
  // Tests again that the skill can level up and is below the top level: a stale button never takes a skill past
  // its rows.
  void OnClickUpgrade();
  void OnClickEquipSkill();
  void OnClickUnEquipSkill();
  int SkillId() const { return _skillInfoData.skillId; }

 protected:
  void OnCreated() override;
  void OnSet(const engine::SceneData& data) override;
  bool WantsUpdate() const override { return false; }

 private:
  SkillInfoData _skillInfoData;
};
