#pragma once
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

// The loading screen. Each time it is shown it runs the start-up sequence: on the first visit the design tables,
// the network check and the outside SDKs; on every visit the persistence start-up, the display language and the
// switch to the home screen. It is shown again after a cloud load, when only the per-visit steps run.
class LoadDataScene : public engine::Controller {
 public:
  // The screen's object: the controller and its version label.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Text> version;

  engine::Task<void> InitializeGameAsync();
  // The sequence started by the last showing; the host watches it to report a start-up that failed.
  const engine::Task<void>& CurrentStartup() const { return startup; }
  bool IsInit() const { return isInit; }

 protected:
  void OnCreated() override;
  void OnShow() override;
  bool WantsUpdate() const override { return false; }

 private:
  bool isInit = false;
  engine::Task<void> startup;
};
