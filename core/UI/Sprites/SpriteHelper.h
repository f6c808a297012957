#pragma once
#include <string>

#include "engine/core/Sprite.h"

// Single sprites of the built-in resources folder by path ("Sprites/2100001"), cached once found. A missing path
// is looked up again on every call, so a sprite added later is found.
struct SpriteHelper {
  static engine::Sprite LoadSprite(const std::string& path);
};
