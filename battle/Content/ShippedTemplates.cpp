#include "battle/Content/ShippedTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/TowerLogic/TowerController.h"
#include "battle/TowerLogic/TowerView.h"
#include "core/Data/DesignTableOf.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCustomMaterials.h"
#include "engine/anim/SkeletonData.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "rules/GameData/DungeonConfig.h"
#include "rules/GameData/MonsterTimelineConfig.h"
#include "rules/GameData/TimelineConfig.h"

namespace {

constexpr float kBaseHubHeight = 2.5f;

std::shared_ptr<const engine::SkeletonData> BaseSkeleton() {
  static const auto data = std::make_shared<const engine::SkeletonData>(
      std::vector<engine::SkeletonAnimationData>{{"idle", 1.0f, {}}, {"dead", 1.0f, {}}}, "base");
  return data;
}

// A base standing at `x` in its container: view, figure and controller.
void BuildBaseFigure(engine::GameObject& root, float x) {
  root.transform()->localPosition = {x, 0, 0};
  auto* view = root.AddComponent<TowerView>();
  engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
  auto* skeleton = model->AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonData(BaseSkeleton());
  auto* mesh = model->AddComponent<engine::MeshRenderer>();
  mesh->material = std::make_shared<engine::Material>("base");
  mesh->material->DeclareFloat(BaseCharacterView::DissolveProperty, 0);
  mesh->material->DeclareColor(BaseCharacterView::BlackProperty, engine::Color::black());
  model->AddComponent<engine::SkeletonCustomMaterials>()->SetEnabled(false);
  engine::GameObject::Create("Shadow", root.transform());
  engine::GameObject* hub = engine::GameObject::Create("Hub", root.transform());
  hub->transform()->localPosition = {0, kBaseHubHeight, 0};
  engine::GameObject* anchor = engine::GameObject::Create("HitAnchor", root.transform());
  anchor->transform()->localPosition = {0, kBaseHubHeight / 2, 0};

  view->skeletonAnimation = skeleton;
  view->modelRenderer = mesh;
  view->animIdle = "idle";
  view->animDead = "dead";
  view->anchorHub = hub->transform();
  view->hitTargetAnchor = anchor->transform();
  root.AddComponent<TowerController>()->towerView = view;
}

void RegisterBaseIfMissing(int baseId, float x) {
  if (baseId <= 0) return;
  std::string key = std::to_string(baseId);
  auto& content = engine::ContentLoader::Current();
  if (!content.HasTemplate(key))
    content.RegisterTemplate(key, [x](engine::GameObject& root) { BuildBaseFigure(root, x); });
}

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
  for (const DungeonModeData& mode : DesignTableOf<DungeonConfig>().items)
    for (const DungeonAgeData& stage : mode.modeData) RegisterBaseIfMissing(stage.baseId, PlayerBaseX);
}
