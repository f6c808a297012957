#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/CharacterLogic/MeleeCharacter/MeleeController.h"
#include "battle/CharacterLogic/MeleeCharacter/MeleeView.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/NormalProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/RangeController.h"
#include "battle/CharacterLogic/RangeCharacter/RangeView.h"
#include "battle/Drops/RewardResourceVisual.h"
#include "battle/HealthBar/HealthBarTemplate.h"
#include "battle/TowerLogic/TowerController.h"
#include "battle/TowerLogic/TowerView.h"
#include "core/Pool/ReturnPoolAfterDuration.h"
#include "engine/anim/Collider2D.h"
#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "rules/GameData/DesignTableOf.h"

namespace bench {

// The object templates a campaign fight asks the content loader for, standing in for the game's assets: every unit
// of the unit table as a melee figure, or a ranged one when its row names a projectile; every projectile as a
// straight shot; the bases of both sides, placed 16 world units apart; the hit effects and drop icons, each going
// back to the pool a moment after it is shown.
class FightCast {
 public:
  static constexpr float BaseX = 8;
  static constexpr const char* HitEffectKey = "vfx_hit";

  static void Register(int playerBaseId, int enemyBaseId) {
    auto& content = engine::ContentLoader::Current();
    // The bases' rows are in the unit table too; their keys are taken first.
    content.RegisterTemplate(std::to_string(playerBaseId), [](engine::GameObject& root) { BuildBase(root, -BaseX); });
    content.RegisterTemplate(std::to_string(enemyBaseId), [](engine::GameObject& root) { BuildBase(root, BaseX); });
    std::set<int> projectiles;
    for (const UnitStatData& row : DesignTableOf<UnitStatConfig>().items) {
      const std::string key = std::to_string(row.visualId);
      if (content.HasTemplate(key)) continue;
      bool ranged = row.projectileId > 0;
      if (ranged) projectiles.insert(row.projectileId);
      content.RegisterTemplate(key, [ranged](engine::GameObject& root) {
        if (ranged)
          BuildRanged(root);
        else
          BuildMelee(root);
      });
    }
    for (int projectileId : projectiles)
      content.RegisterTemplate(std::to_string(projectileId), [](engine::GameObject& root) {
        root.AddComponent<NormalProjectile>()->bulletSpeed = 12;
      });
    for (const char* key :
         {HitEffectKey, "vfx_blood_impact", "vfx_blood_explosion", "vfx_crit", "vfx_block", "vfx_coin", "vfx_food",
          "prefab-vfx-effect-freeze", "prefab-vfx-effect-stun", "prefab-vfx-effect-shock"})
      content.RegisterTemplate(key, [](engine::GameObject& root) { root.AddComponent<ReturnPoolAfterDuration>(); });
    for (const char* key : {"drop_gold_item", "drop_monster_coin", "drop_food_item"})
      content.RegisterTemplate(key, [](engine::GameObject& root) { root.AddComponent<RewardResourceVisual>(); });
    HealthBarTemplate::RegisterMissing();
  }

 private:
  struct Animation {
    std::string BaseCharacterView::*role;
    engine::SkeletonAnimationData data;
  };
  // One skeleton for every figure: the view plays each role's animation; the attack strikes halfway through.
  static const std::vector<Animation>& Animations() {
    static const std::vector<Animation> animations = {{&BaseCharacterView::animRun, {"run", 1, {}}},
                                                      {&BaseCharacterView::animIdle, {"idle", 1, {}}},
                                                      {&BaseCharacterView::animAppear, {"appear", 0.5f, {}}},
                                                      {&BaseCharacterView::animDead, {"dead", 0.5f, {}}},
                                                      {&BaseCharacterView::animAtk, {"attack", 0.6f, {{"hit", 0.3f}}}}};
    return animations;
  }
  static std::shared_ptr<const engine::SkeletonData> Skeleton() {
    static const auto data = [] {
      std::vector<engine::SkeletonAnimationData> animations;
      for (const Animation& animation : Animations()) animations.push_back(animation.data);
      return std::make_shared<const engine::SkeletonData>(std::move(animations), "bench-figure");
    }();
    return data;
  }

  // A skeleton with a material that flashes and dissolves, a shadow, the health bar hub and the hit anchor.
  static void BuildFigure(engine::GameObject& root, BaseCharacterView& view) {
    engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
    view.skeletonAnimation = model->AddComponent<engine::SkeletonAnimation>();
    view.skeletonAnimation->SetSkeletonData(Skeleton());
    for (const Animation& animation : Animations()) view.*animation.role = animation.data.name;
    view.eventAttack = "hit";
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->material = std::make_shared<engine::Material>("figure");
    renderer->material->DeclareFloat(BaseCharacterView::DissolveProperty)
        .DeclareColor(BaseCharacterView::BlackProperty);
    view.modelRenderer = renderer;
    engine::GameObject::Create("Shadow", root.transform());
    view.anchorHub = engine::GameObject::Create("Hub", root.transform())->transform();
    view.anchorHub->localPosition = {0, 1.5f, 0};
    view.hitTargetAnchor = engine::GameObject::Create("HitAnchor", root.transform())->transform();
    view.hitTargetAnchor->localPosition = {0, 0.5f, 0};
  }

  static void BuildMelee(engine::GameObject& root) {
    root.AddComponent<engine::Collider2D>();
    auto* view = root.AddComponent<MeleeView>();
    BuildFigure(root, *view);
    auto* melee = root.AddComponent<MeleeController>();
    melee->meleeView = view;
    melee->hitVFXName = HitEffectKey;
  }

  static void BuildRanged(engine::GameObject& root) {
    root.AddComponent<engine::Collider2D>();
    auto* view = root.AddComponent<RangeView>();
    BuildFigure(root, *view);
    view->spawnProjectilePos = {0.5f, 1, 0};
    root.AddComponent<RangeController>()->rangeView = view;
  }

  static void BuildBase(engine::GameObject& root, float x) {
    root.transform()->localPosition = {x, 0, 0};
    auto* view = root.AddComponent<TowerView>();
    BuildFigure(root, *view);
    root.AddComponent<TowerController>()->towerView = view;
  }
};

}  // namespace bench
