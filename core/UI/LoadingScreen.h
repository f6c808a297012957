#pragma once
#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"

// A blocking overlay with a safety time-out, kept across screens.
class LoadingScreen : public PersistentMonoSingleton<LoadingScreen> {
 public:
  engine::Handle<engine::GameObject> loadingObject;

  // Shows the overlay and hides it after timeOutInSecond seconds of game time, whether or not Hide came first.
  engine::Task<void> Show(int timeOutInSecond);
  void Hide();
};
