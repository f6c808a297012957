/*
 * Registers one canvas figure per row of the hero table, keyed by the hero's unit id. Build adds
 * the rect and the skeleton graphic; the registered lambda then adds the SpineHeroAnimation that
 * plays them. The clip names in HeroSkeleton and on the player come from the same two constants,
 * which keeps them in step.
 */
#include "battle/Content/ShippedHeroFigures.h"

#include <memory>
#include <vector>

#include "battle/Content/FigureParts.h"
#include "battle/Content/SpineHeroAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/RectTransform.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/HeroDataConfig.h"

namespace {

constexpr float kAppearSeconds = 1.0f;
constexpr float kIdleSeconds = 1.0f;

// Made once and shared by all hero figures, which therefore have the same two clips.
std::shared_ptr<const engine::SkeletonData> HeroSkeleton() {
  static const auto data = std::make_shared<const engine::SkeletonData>(
      std::vector<engine::SkeletonAnimationData>{{ShippedHeroFigures::AnimAppear, kAppearSeconds, {}},
                                                 {ShippedHeroFigures::AnimIdle, kIdleSeconds, {}}},
      "hero");
  return data;
}

}  // namespace

// For example, hero 12 gets "spine_ui_hero_12".
std::string ShippedHeroFigures::Key(int heroId) { return "spine_ui_hero_" + std::to_string(heroId); }

engine::SkeletonGraphic& ShippedHeroFigures::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  auto* skeleton = root.AddComponent<engine::SkeletonGraphic>();
  skeleton->SetSkeletonData(HeroSkeleton());
  return *skeleton;
}

void ShippedHeroFigures::RegisterMissing() {
  for (const HeroDataItem& hero : DesignTableOf<HeroDataConfig>().items)
    figure_parts::RegisterIfMissing(Key(hero.unitId), [](engine::GameObject& root) {
      engine::SkeletonGraphic& skeleton = Build(root);
      // The player does nothing useful on enable until its skeleton and clip names are set, so
      // these must be in place before the figure is shown.
      auto* player = root.AddComponent<SpineHeroAnimation>();
      player->skeletonGraphic = &skeleton;
      player->animAppear = AnimAppear;
      player->animIdle = AnimIdle;
    });
}
