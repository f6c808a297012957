#include "core/UI/LoadingScreen.h"

#include "engine/tasks/Tasks.h"

engine::Task<void> LoadingScreen::Show(int timeOutInSecond) {
  if (loadingObject) loadingObject->SetActive(true);
  engine::Handle<LoadingScreen> self = this;
  co_await engine::Delay(timeOutInSecond * 1000, engine::DelayType::Scaled);
  if (self) self->Hide();
}

void LoadingScreen::Hide() {
  if (loadingObject) loadingObject->SetActive(false);
}
