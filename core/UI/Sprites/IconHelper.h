#pragma once
#include <string>

#include "engine/core/Sprite.h"

// Sprites of the two small atlases of the built-in resources folder, each loaded once on first use.
struct IconHelper {
  static engine::Sprite GetButtonSprite(const std::string& name);
  static engine::Sprite GetResourceSprite(const std::string& name);
  // The quantity-specific sprite name + "_" + quantity when the atlas has one, else the sprite name.
  static engine::Sprite GetResourceSprite(const std::string& name, int quantity);
};
