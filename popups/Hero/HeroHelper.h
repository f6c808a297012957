#pragma once
#include <string_view>

#include "engine/core/Cancellation.h"
#include "engine/core/Sprite.h"
#include "engine/tasks/Task.h"

// Hero icons from the hero icon atlas, which is loaded on the first request of a run and kept for the rest of it.
// A failed or cancelled atlas load, or a hero the atlas has no sprite for, faults the task: the caller's image
// keeps its previous sprite.
struct HeroHelper {
  static constexpr std::string_view HeroIconAtlas = "sprite_hero_icon_atlas";
  static constexpr std::string_view SPRITE_NAME_FORMAT = "sprite_ui_hero_{0}";
  static constexpr std::string_view SPRITE_NAME_SPAWN_FORMAT = "sprite_ui_hero_spawn_{0}";

  static engine::Task<engine::Sprite> LoadHeroIcon(int heroId, engine::CancellationToken token = {});
  static engine::Task<engine::Sprite> LoadHeroSpawnIcon(int heroId, engine::CancellationToken token = {});
};
