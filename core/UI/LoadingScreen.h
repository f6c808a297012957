#pragma once
#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"

// A blocking overlay with a safety time-out, kept across screens. Its overlay object, "LoadingOverlay" under the
// singleton's own object, covers the whole screen above every screen, popup and the top overlay, so while it is
// shown no tap reaches anything else.
class LoadingScreen : public PersistentMonoSingleton<LoadingScreen> {
 public:
  static constexpr int SortingOrder = 2000;  // above the top overlay (TopScene)
  engine::Handle<engine::GameObject> loadingObject;

  // Shows the overlay and hides it after timeOutInSecond seconds of game time, whether or not Hide came first.
  engine::Task<void> Show(int timeOutInSecond);
  void Hide();

 protected:
  // Builds the overlay, hidden.
  void Awake() override;
};
