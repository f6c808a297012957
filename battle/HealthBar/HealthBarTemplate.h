#pragma once
#include "engine/core/GameObject.h"

// The pooled health bar "HealthBarHub": a HUD rectangle with its view, a visible part holding the main fill (a
// slider), the white trail and the hit-point number.
struct HealthBarTemplate {
  static void Build(engine::GameObject& root);
  // Registers the template unless one is registered under its key already.
  static void RegisterMissing();
};
