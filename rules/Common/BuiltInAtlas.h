#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/ContentLoader.h"
#include "engine/content/SpriteAtlas.h"

// One atlas of the built-in resources folder, loaded on the first lookup and kept; an atlas not found is asked for
// again on the next lookup. Holders keep it in a per-run singleton slot.
class BuiltInAtlas {
 public:
  explicit BuiltInAtlas(std::string_view path) : path(path) {}

  // None when the atlas or the sprite is missing.
  engine::Sprite GetSprite(std::string_view spriteName) {
    if (!atlas) atlas = engine::Resources::LoadAtlas(std::string(path));
    return atlas ? atlas->GetSprite(spriteName) : engine::Sprite();
  }

 private:
  std::string path;
  std::shared_ptr<const engine::SpriteAtlas> atlas;
};
