/*
 * Builds the parts that figure templates share. RegisterIfMissing adds a template to the content
 * loader, BuildModel hangs the model, shadow, hub and hit anchor under a root and links the view
 * to them, and AddBossAttacks gives a boss view its further attack animations and launch points.
 */
#include "battle/Content/FigureParts.h"

#include "engine/anim/Material.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCustomMaterials.h"
#include "engine/content/ContentLoader.h"

namespace figure_parts {

void RegisterIfMissing(const std::string& key, std::function<void(engine::GameObject&)> build) {
  auto& content = engine::ContentLoader::Current();
  // A key that is already registered keeps its template, and `build` is dropped.
  if (!content.HasTemplate(key)) content.RegisterTemplate(key, std::move(build));
}

void BuildModel(engine::GameObject& root, BaseCharacterView& view, std::shared_ptr<const engine::SkeletonData> skeleton,
                const std::string& material, float hubHeight, float anchorHeight) {
  engine::GameObject* model = engine::GameObject::Create("Model", root.transform());
  auto* animation = model->AddComponent<engine::SkeletonAnimation>();
  animation->SetSkeletonData(std::move(skeleton));
  auto* mesh = model->AddComponent<engine::MeshRenderer>();
  mesh->material = std::make_shared<engine::Material>(material);
  // Declared under the names the view itself holds, so both sides use the same keys; 0 and black
  // are the starting values.
  mesh->material->DeclareFloat(BaseCharacterView::DissolveProperty, 0);
  mesh->material->DeclareColor(BaseCharacterView::BlackProperty, engine::Color::black());
  // Added now but left switched off until something enables it.
  model->AddComponent<engine::SkeletonCustomMaterials>()->SetEnabled(false);
  engine::GameObject::Create("Shadow", root.transform());
  engine::GameObject* hub = engine::GameObject::Create("Hub", root.transform());
  hub->transform()->localPosition = {0, hubHeight, 0};
  engine::GameObject* anchor = engine::GameObject::Create("HitAnchor", root.transform());
  anchor->transform()->localPosition = {0, anchorHeight, 0};
  // The view keeps plain pointers to these children, so they are valid only as long as the
  // children exist.
  view.skeletonAnimation = animation;
  view.modelRenderer = mesh;
  view.anchorHub = hub->transform();
  view.hitTargetAnchor = anchor->transform();
}

void AddBossAttacks(engine::GameObject& root, BossView& view) {
  view.animSecondAttack = "attack2";
  view.animThirdAttack = "attack3";
  // In front of the boss, each lower than the one before: the last kind of a boss row is its summoning, whose
  // units appear around its launch point and so stand on the lane.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle" + std::to_string(i), root.transform());
    // The heights come out as 1.2, 0.9 and 0.6, each 0.8 to the left of the root.
    muzzle->transform()->localPosition = {-0.8f, 1.2f - 0.3f * static_cast<float>(i), 0};
    // Appended in attack order, not assigned: a second call on the same view would add three more
    // points.
    view.spawnProjectilePos.push_back(muzzle->transform());
  }
}

}  // namespace figure_parts
