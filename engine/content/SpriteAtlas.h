#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Sprite.h"

namespace engine {

// A named set of sprites, looked up by sprite name.
class SpriteAtlas {
 public:
  SpriteAtlas(std::string name, std::vector<Sprite> sprites)
      : atlasName(std::move(name)), sprites(std::move(sprites)) {}

  const std::string& name() const { return atlasName; }
  int spriteCount() const { return static_cast<int>(sprites.size()); }
  const std::vector<Sprite>& Sprites() const { return sprites; }
  // The sprite of that name, or an empty sprite (none) when the atlas has no such sprite.
  Sprite GetSprite(std::string_view spriteName) const {
    for (const Sprite& s : sprites)
      if (s.name == spriteName) return s;
    return {};
  }

 private:
  std::string atlasName;
  std::vector<Sprite> sprites;
};

}  // namespace engine
