/*
 * Registers builder functions for the objects a fight spawns, working from the unit, boss and
 * projectile tables plus fixed lists of effect, drop and skill keys. RegisterMissing sorts units
 * into kinds and gathers projectile ids, then registers each group through RegisterIfMissing.
 * Nothing is built at that point: the lambdas keep the kind or key they need and call BuildUnit,
 * BuildEffect, BuildDrop or BuildSkillAnimation when given a root object. The clip and event names
 * in the skeletons have to match the strings set on the views and presenters. Where two entries
 * give the same key, the first one registered wins.
 */
#include "battle/Content/ShippedFightFigures.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/CharacterLogic/BossUnit/BossController.h"
#include "battle/CharacterLogic/MeleeCharacter/MeleeController.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/NormalProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/RangeController.h"
#include "battle/Content/FigureParts.h"
#include "battle/Content/ProjectileTemplates.h"
#include "battle/Drops/RewardResourceVisual.h"
#include "battle/Skill/BaseSkillStrategy/FreezeSkill/FreezeSkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/MeteorSkill/MeteorSkillStrategy.h"
#include "battle/Skill/BaseSkillStrategy/MoraleSkill/MoraleSkillStrategy.h"
#include "battle/Skill/SkillAnimation/ParticleSkillPresenter.h"
#include "battle/Skill/SkillAnimation/SpineSkillPresenter.h"
#include "core/Pool/ReturnPoolAfterDuration.h"
#include "engine/anim/Collider2D.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "rules/GameData/BossDataConfig.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/UnitStatConfig.h"

namespace {

constexpr float kAttackSeconds = 0.5f;
// Must lie within kAttackSeconds: with 0.25 of 0.5 seconds the hit event comes halfway through the
// swing.
constexpr float kHitAt = 0.25f;
constexpr float kHubHeight = 1.5f;
constexpr float kEffectSeconds = 0.5f;
constexpr float kSkillSeconds = 1.0f;
// Must lie within kSkillSeconds, or the "impact" event would fall outside the "cast" clip.
constexpr float kSkillImpactAt = 0.5f;
// Both hit effect names also stand in kEffects; a name missing there would get no template from
// RegisterMissing.
const char* const kMeleeHitEffect = "slash";
const char* const kRangeHitEffect = "vfx_blood_impact";
const char* const kEffects[] = {"slash",    "vfx_blood_impact", "vfx_blood_explosion", "vfx_block", "vfx_coin",
                                "vfx_food", "vfx_crit"};
const char* const kStatusEffects[] = {"prefab-vfx-effect-freeze", "prefab-vfx-effect-stun", "prefab-vfx-effect-shock"};
const char* const kDrops[] = {"drop_gold_item", "drop_monster_coin", "drop_food_item"};

enum class UnitKind { Melee, Range, Boss };

// One immutable skeleton, made on the first call and shared by melee, ranged and boss figures. It
// carries "attack2" and "attack3" for all of them, though only bosses are given the parts that use
// those clips.
std::shared_ptr<const engine::SkeletonData> UnitSkeleton() {
  static const auto data = std::make_shared<const engine::SkeletonData>(
      std::vector<engine::SkeletonAnimationData>{{"run", 1.0f, {}},
                                                 {"idle", 1.0f, {}},
                                                 {"appear", 0.5f, {}},
                                                 {"dead", 0.5f, {}},
                                                 {"attack", kAttackSeconds, {{"hit", kHitAt}}},
                                                 {"attack2", kAttackSeconds, {{"hit", kHitAt}}},
                                                 {"attack3", kAttackSeconds, {{"hit", kHitAt}}}},
      "unit");
  return data;
}

// Builds the parts common to the three unit kinds and tells the view which clips to play. The
// names must be those in UnitSkeleton, and "hit" is the event that marks the moment of the blow.
// The hit anchor sits at a third of the hub height: 1.5 / 3 = 0.5.
void BuildFigure(engine::GameObject& root, BaseCharacterView& view) {
  figure_parts::BuildModel(root, view, UnitSkeleton(), "unit", kHubHeight, kHubHeight / 3);
  view.animRun = "run";
  view.animIdle = "idle";
  view.animAtk = "attack";
  view.animAppear = "appear";
  view.animDead = "dead";
  view.eventAttack = "hit";
}

// Assembles a unit in a fixed order: collider, view, model parts, then the controller, which is
// pointed at the finished view. Each case also stores its controller in the shared base pointer,
// so settings common to all kinds can be made once after the switch.
void BuildUnit(engine::GameObject& root, UnitKind kind) {
  root.AddComponent<engine::Collider2D>();
  BaseUnitController* controller = nullptr;
  switch (kind) {
    case UnitKind::Melee: {
      auto* view = root.AddComponent<MeleeView>();
      BuildFigure(root, *view);
      auto* melee = root.AddComponent<MeleeController>();
      melee->meleeView = view;
      melee->hitVFXName = kMeleeHitEffect;
      controller = melee;
      break;
    }
    case UnitKind::Range: {
      auto* view = root.AddComponent<RangeView>();
      BuildFigure(root, *view);
      view->spawnProjectilePos = {0.5f, 1, 0};
      auto* range = root.AddComponent<RangeController>();
      range->rangeView = view;
      range->hitVFXName = kRangeHitEffect;
      controller = range;
      break;
    }
    case UnitKind::Boss: {
      auto* view = root.AddComponent<BossView>();
      BuildFigure(root, *view);
      // Comes on top of the common parts, so a boss keeps "attack" as its first attack and gains
      // the other two.
      figure_parts::AddBossAttacks(root, *view);
      auto* boss = root.AddComponent<BossController>();
      boss->bossView = view;
      boss->hitVFXName = kRangeHitEffect;
      controller = boss;
      break;
    }
  }
  // Relies on one of the cases having run; a new UnitKind needs its own case, or the pointer is
  // still null here.
  controller->hasDieVFX = true;
}

// Starts a skill animation's clip whenever the pool hands the object out.
class PlaySkillClipOnEnable : public engine::Component {
 public:
  SpineSkillPresenter* presenter = nullptr;

 protected:
  // Restarts the clip on track 0 without looping, so a reused object plays from the beginning and
  // raises its impact event again. An enable that comes before the presenter is set does nothing.
  void OnEnable() override {
    if (presenter && presenter->skeletonAnimation)
      presenter->skeletonAnimation->animationState()->SetAnimation(0, presenter->spineAnimation, false);
  }
  // The work is done on enable alone, so no per-frame update is asked for.
  bool WantsUpdate() const override { return false; }
};

// Gives a skill a single "cast" clip of 1 second whose "impact" event at 0.5 seconds is the one
// the presenter takes as the start of damage. Unlike the unit skeleton, the data is made anew for
// each built template, because it is named after the key.
void BuildSkillAnimation(engine::GameObject& root, const std::string& key) {
  auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonData(std::make_shared<engine::SkeletonData>(
      std::vector<engine::SkeletonAnimationData>{{"cast", kSkillSeconds, {{"impact", kSkillImpactAt}}}}, key));
  auto* presenter = root.AddComponent<SpineSkillPresenter>();
  presenter->skeletonAnimation = skeleton;
  presenter->spineAnimation = "cast";
  presenter->eventStartDamaging = "impact";
  presenter->mainView = engine::GameObject::Create("MainView", root.transform());
  // Added last, once the presenter has its skeleton and clip name, since the component reads both
  // when enabled.
  root.AddComponent<PlaySkillClipOnEnable>()->presenter = presenter;
}

void BuildEffect(engine::GameObject& root) { root.AddComponent<ReturnPoolAfterDuration>()->duration = kEffectSeconds; }

void BuildDrop(engine::GameObject& root) {
  auto* visual = root.AddComponent<RewardResourceVisual>();
  visual->_visualSpriteRenderer = root.AddComponent<engine::SpriteRenderer>();
}

}  // namespace

// Collects boss ids before looking at the units, because a unit's kind depends on them. Projectile
// ids come from both tables, as a boss can list further projectiles in its own data.
void ShippedFightFigures::RegisterMissing() {
  std::set<int> bossIds;
  std::set<int> projectileIds;
  for (const BossDataConfigItem& boss : DesignTableOf<BossDataConfig>().items) {
    bossIds.insert(boss.bossId);
    for (const auto& projectile : boss.projectileBossData) projectileIds.insert(projectile.projectileId);
  }
  for (const UnitStatData& unit : DesignTableOf<UnitStatConfig>().items) {
    // The boss table is asked first, so a boss that has a projectile id is still built as a boss.
    // Otherwise a projectile id of 0 means melee and any other value means ranged.
    UnitKind kind = bossIds.count(unit.unitId) ? UnitKind::Boss
                    : unit.projectileId != 0   ? UnitKind::Range
                                               : UnitKind::Melee;
    if (unit.projectileId != 0) projectileIds.insert(unit.projectileId);
    // The key is the visual id, not the unit id. Units that share a visual share one template, and
    // the first row decides its kind.
    figure_parts::RegisterIfMissing(std::to_string(unit.visualId),
                                    [kind](engine::GameObject& root) { BuildUnit(root, kind); });
  }
  // Each projectile by the kind its template names; an id the templates do not list is a plain shot.
  std::map<int, ProjectileTemplates::Build> projectiles = ProjectileTemplates::Load();
  // try_emplace leaves a builder read from the templates alone and fills in only the ids that have
  // none.
  for (int projectileId : projectileIds)
    projectiles.try_emplace(projectileId, [](engine::GameObject& root) { root.AddComponent<NormalProjectile>(); });
  // Covers templates that no table row fires as well. These keys are plain decimal numbers like
  // the visual ids, so a number used by both stays with the unit registered above.
  for (const auto& [projectileId, build] : projectiles)
    figure_parts::RegisterIfMissing(std::to_string(projectileId), build);
  for (const char* key : kEffects) figure_parts::RegisterIfMissing(key, BuildEffect);
  for (const char* key : kStatusEffects)
    figure_parts::RegisterIfMissing(key, [](engine::GameObject& root) { root.AddComponent<ParticleSkillPresenter>(); });
  for (const char* key : kDrops) figure_parts::RegisterIfMissing(key, BuildDrop);
  for (const char* key :
       {MeteorSkillStrategy::PREFAB_SPINE_METEOR_SKILL, MoraleSkillStrategy::PREFAB_SPINE_MORALE_SKILL,
        Skill::FreezeSkill::FreezeSkillStrategy::PREFAB_SPINE_FREEZE_SKILL})
    figure_parts::RegisterIfMissing(
        key, [key = std::string(key)](engine::GameObject& root) { BuildSkillAnimation(root, key); });
}
