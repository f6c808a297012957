#pragma once
#include "engine/anim/Renderer.h"
#include "engine/core/Component.h"

// A figure drawn in the battle: its model renderer is set by the object template.
class ViewItem : public engine::Component {
 public:
  engine::Renderer* modelRenderer = nullptr;

 protected:
  bool WantsUpdate() const override { return false; }
};
