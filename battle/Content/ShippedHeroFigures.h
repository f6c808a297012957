#pragma once
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"

// The hero figures the hero popups reveal, one under "spine_ui_hero_" + hero id for every hero of the hero table: a
// canvas skeleton with its entry and idle animations, played by its SpineHeroAnimation. Each is registered only where
// no template holds its key yet.
struct ShippedHeroFigures {
  static constexpr const char* AnimAppear = "appear";
  static constexpr const char* AnimIdle = "idle";

  static std::string Key(int heroId);
  // The figure's parts; the skeleton is returned so that what plays the figure can be pointed at it.
  static engine::SkeletonGraphic& Build(engine::GameObject& root);
  // Needs the design tables loaded.
  static void RegisterMissing();
};
