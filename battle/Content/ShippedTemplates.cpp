/*
 * Registers the shipped templates group by group, with the bases ahead of everything else. Base
 * ids are gathered from the campaign ages, the event ages and the dungeon stages, and each is
 * bound to the x position of its side. Since a key already held is left alone, the order of the
 * calls decides which builder an id gets. The remaining groups are left to their own
 * RegisterMissing methods.
 */
#include "battle/Content/ShippedTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/Content/FigureParts.h"
#include "battle/Content/ShippedFightFigures.h"
#include "battle/Content/ShippedHeroFigures.h"
#include "battle/HealthBar/HealthBarTemplate.h"
#include "battle/TowerLogic/TowerController.h"
#include "battle/TowerLogic/TowerView.h"
#include "core/UI/Toast/ToastTemplates.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/DungeonConfig.h"
#include "rules/GameData/MonsterTimelineConfig.h"
#include "rules/GameData/TimelineConfig.h"

namespace {

constexpr float kBaseHubHeight = 2.5f;

// Holds just the two clips BuildBaseFigure names on the view; the names must match.
std::shared_ptr<const engine::SkeletonData> BaseSkeleton() {
  static const auto data = std::make_shared<const engine::SkeletonData>(
      std::vector<engine::SkeletonAnimationData>{{"idle", 1.0f, {}}, {"dead", 1.0f, {}}}, "base");
  return data;
}

// A base standing at `x` in its container: view, figure and controller.
void BuildBaseFigure(engine::GameObject& root, float x) {
  root.transform()->localPosition = {x, 0, 0};
  auto* view = root.AddComponent<TowerView>();
  // The hit anchor goes at half the hub height: 2.5 / 2 = 1.25.
  figure_parts::BuildModel(root, *view, BaseSkeleton(), "base", kBaseHubHeight, kBaseHubHeight / 2);
  view->animIdle = "idle";
  view->animDead = "dead";
  root.AddComponent<TowerController>()->towerView = view;
}

void RegisterBaseIfMissing(int baseId, float x) {
  // An id of 0 or below names no base, so no template is registered under it.
  if (baseId <= 0) return;
  figure_parts::RegisterIfMissing(std::to_string(baseId), [x](engine::GameObject& root) { BuildBaseFigure(root, x); });
}

// Within an age the player's base goes first. If both sides name the same id, it keeps the
// player's x of -8 and the enemy's call changes nothing.
void RegisterAgeBases(const BaseConfig<AgeData>& ages) {
  for (const AgeData& age : ages.items) {
    RegisterBaseIfMissing(age.playerUnit.baseId, ShippedTemplates::PlayerBaseX);
    RegisterBaseIfMissing(age.enemyUnit.baseId, ShippedTemplates::EnemyBaseX);
  }
}

}  // namespace

void ShippedTemplates::RegisterMissing() {
  RegisterAgeBases(DesignTableOf<TimelineConfig>());
  RegisterAgeBases(DesignTableOf<MonsterTimelineConfig>());
  // Dungeon bases stand at the player's x, except where an age above has already registered the
  // same id with its own position.
  for (const DungeonModeData& mode : DesignTableOf<DungeonConfig>().items)
    for (const DungeonAgeData& stage : mode.modeData) RegisterBaseIfMissing(stage.baseId, PlayerBaseX);
  // The bases are rows of the unit table too: their keys are taken first.
  ShippedFightFigures::RegisterMissing();
  ShippedHeroFigures::RegisterMissing();
  HealthBarTemplate::RegisterMissing();
  ToastTemplates::RegisterMissing();
}
