/*
 * Assembles the health bar object in code and registers that recipe with the content loader under
 * the view's pool key. Build hands the view its pointers as it creates the children, and
 * RegisterMissing leaves an earlier registration in place.
 */
#include "battle/HealthBar/HealthBarTemplate.h"

#include "battle/HealthBar/HealthBarView.h"
#include "engine/content/ContentLoader.h"

namespace {

template <class T>
T* AddChild(engine::GameObject& parent, const char* name) {
  engine::GameObject* child = engine::GameObject::Create(name, parent.transform());
  child->AddComponent<engine::RectTransform>();
  return child->AddComponent<T>();
}

}  // namespace

void HealthBarTemplate::Build(engine::GameObject& root) {
  auto* view = root.AddComponent<HealthBarView>();
  view->rectTransform = root.AddComponent<engine::RectTransform>();
  engine::GameObject* mainView = engine::GameObject::Create("MainView", root.transform());
  mainView->AddComponent<engine::RectTransform>();
  view->mainView = mainView;
  // Not stored on the view: HealthBarView::Awake looks the slider up by type among the bar's
  // children.
  AddChild<engine::Slider>(*mainView, "Slider");
  view->whiteHp = AddChild<engine::Image>(*mainView, "WhiteHp");
  view->txtHealth = AddChild<engine::Text>(*mainView, "TxtHealth");
}

void HealthBarTemplate::RegisterMissing() {
  auto& content = engine::ContentLoader::Current();
  if (!content.HasTemplate(HealthBarView::PoolKey)) content.RegisterTemplate(HealthBarView::PoolKey, &Build);
}
