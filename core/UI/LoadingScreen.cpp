/*
 * Builds a screen-blocking overlay once in Awake and toggles it from then on. Show starts a timer
 * that ends in Hide, so a caller that forgets to hide it does not block the screen for good.
 */
#include "core/UI/LoadingScreen.h"

#include "engine/tasks/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenCover.h"

void LoadingScreen::Awake() {
  PersistentMonoSingleton::Awake();
  if (component_singleton::Stored<LoadingScreen>().Get() != this) return;  // a copy on its way out
  engine::GameObject* overlay = engine::GameObject::Create("LoadingOverlay", transform());
  auto* canvas = overlay->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = SortingOrder;
  engine::BlockScreen(*overlay);
  overlay->SetActive(false);
  loadingObject = overlay;
}

engine::Task<void> LoadingScreen::Show(int timeOutInSecond) {
  if (loadingObject) loadingObject->SetActive(true);
  // The delay can outlive this component, so the handle is checked before Hide.
  engine::Handle<LoadingScreen> self = this;
  co_await engine::Delay(timeOutInSecond * 1000, engine::DelayType::Scaled);
  if (self) self->Hide();
}

void LoadingScreen::Hide() {
  if (loadingObject) loadingObject->SetActive(false);
}
