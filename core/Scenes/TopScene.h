#pragma once
#include <functional>

#include "engine/scenes/Controller.h"

// The overlay kept above every screen for the whole run, with the reward fly-in icons.
class TopScene : public engine::Controller {
 public:
  static constexpr int SortingOrder = 1000;
  // The overlay's object: the controller and a canvas under it.
  static engine::Controller* Build(engine::GameObject& root);
  // Adds the overlay's parts that belong to the online services (the debug panel) under its canvas; the services
  // set it at start-up, before the overlay is first built.
  static inline std::function<void(engine::Transform& canvas)> AddServiceParts = [](engine::Transform&) {};

 protected:
  void OnStarted() override;
  bool WantsUpdate() const override { return false; }
};
