#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/Data/ResourceData.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

// Skill collection rules over the skill common table: draw prices and draws, fragment thresholds, the skill icon
// atlas and the progress colours of the skill card.
class SkillHelper {
 public:
  static constexpr std::string_view SkillIconAtlas = "Atlas/skill_icon";
  // No skill: what a draw gives when every skill is at the top level.
  static constexpr int NoSkill = 0;

  static ResourceData GetCostGachaSmallSkill();
  static ResourceData GetCostGachaBigSkill();

  // Draws pick from every skill type, owned or not, below the top level, in type order.
  // One uniform pick; NoSkill when no skill is below the top level.
  static int GachaSmallSkill();
  // Ten uniform picks with replacement, in draw order; empty when no skill is below the top level.
  static std::vector<int> GachaBigSkill();

  // Cumulative fragments needed to leave `level`: 0 below level 0, the largest int past the table (top level).
  static int GetRequiredFragmentToLevel(int level);
  static bool CanUpgradeSkill(int skillId);

  // None when the atlas has no sprite of that name.
  static engine::Sprite GetSkillIcon(const std::string& spriteName);
  // The icon name of a skill ("sprite-ui-freeze-icon") and of an empty equipped slot.
  static std::string GetSkillIconName(int skillId);
  static constexpr std::string_view EmptySkillIconName = "sprite-ui-skill-empty-icon";

  // The skill card's progress bar: green once the next level is reached, grey before.
  static engine::Color GetGreenColor();
  static engine::Color GetGreyColor();
};
