#include "core/Scenes/TopScene.h"

#include "engine/ui/Canvas.h"

engine::Controller* TopScene::Build(engine::GameObject& root) {
  engine::GameObject::Create("Canvas", root.transform())->AddComponent<engine::Canvas>();
  return root.AddComponent<TopScene>();
}

void TopScene::OnStarted() {
  if (auto* canvas = gameObject()->GetComponentInChildren<engine::Canvas>(true)) canvas->sortingOrder = SortingOrder;
}
