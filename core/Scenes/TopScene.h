#pragma once
#include "engine/scenes/Controller.h"

// The overlay kept above every screen for the whole run, with the reward fly-in icons.
class TopScene : public engine::Controller {
 public:
  static constexpr int SortingOrder = 1000;
  // The overlay's object: the controller and a canvas under it.
  static engine::Controller* Build(engine::GameObject& root);

 protected:
  void OnStarted() override;
  bool WantsUpdate() const override { return false; }
};
