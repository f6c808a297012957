/*
 * Draws skills, reads draw prices and finds skill icons and colours. Both draws first build a pool
 * of the skills still below the top level and then pick from it by index. They read the player's
 * data but do not change it: paying and adding the skill are left to the caller.
 */
#include "rules/Skill/SkillHelper.h"

#include "core/Data/Player.h"
#include "core/Utilities/Extensions/GameExtensions.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Singleton/Singleton.h"
#include "engine/core/Random.h"
#include "rules/Common/BuiltInAtlas.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

constexpr int BigGachaCount = 10;

const SkillCommonConfigItem& Common() { return DesignTableOf<SkillCommonConfig>().FirstOnlyConfig(); }

// Walks the enum rather than the player's skills, so skills not yet owned are in the pool too;
// IsSkillMaxLevel is false for them.
std::vector<int> GachaPool() {
  const UserInfo& user = Player::CurrentUser();
  std::vector<int> pool;
  for (const auto& [type, name] : engine::EnumNames<SkillType>::values)
    if (!user.IsSkillMaxLevel(static_cast<int>(type))) pool.push_back(static_cast<int>(type));
  return pool;
}

// The pool must not be empty, which both callers check first. Range has to exclude its upper
// bound, or the index could pass the end.
int Pick(const std::vector<int>& pool) {
  return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

struct SkillAtlases {
  BuiltInAtlas icons{SkillHelper::SkillIconAtlas};
};

}  // namespace

ResourceData SkillHelper::GetCostGachaSmallSkill() { return Common().costGacha_1; }

ResourceData SkillHelper::GetCostGachaBigSkill() { return Common().costGacha_10; }

int SkillHelper::GachaSmallSkill() {
  std::vector<int> pool = GachaPool();
  return pool.empty() ? NoSkill : Pick(pool);
}

std::vector<int> SkillHelper::GachaBigSkill() {
  // One pool serves all ten picks, because drawing does not change any skill's level.
  std::vector<int> pool = GachaPool();
  std::vector<int> drawn;
  if (pool.empty()) return drawn;
  for (int i = 0; i < BigGachaCount; ++i) drawn.push_back(Pick(pool));
  return drawn;
}

engine::Sprite SkillHelper::GetSkillIcon(const std::string& spriteName) {
  return Singleton::Of<SkillAtlases>().icons.GetSprite(spriteName);
}

std::string SkillHelper::GetSkillIconName(int skillId) {
  return GameExtensions::ToLowercaseFormat("sprite-ui-" + engine::EnumToString(static_cast<SkillType>(skillId)) +
                                           "-icon");
}

engine::Color SkillHelper::GetGreenColor() { return GlobalFunction::GetGreenColor(); }

engine::Color SkillHelper::GetGreyColor() { return GlobalFunction::GetGreyColor(); }
