#include "core/Scenes/TopScene.h"

#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "engine/ui/Canvas.h"

engine::Controller* TopScene::Build(engine::GameObject& root) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas", root.transform());
  canvas->AddComponent<engine::Canvas>();
  // Reward icons fly above every screen, and the counters that take them register once per showing.
  engine::GameObject::Create("ResourceVisualDisplayer", canvas->transform())->AddComponent<ResourceVisualDisplayer>();
  AddServiceParts(*canvas->transform());
  return root.AddComponent<TopScene>();
}

void TopScene::OnStarted() {
  if (auto* canvas = gameObject()->GetComponentInChildren<engine::Canvas>(true)) canvas->sortingOrder = SortingOrder;
}
