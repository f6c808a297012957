/*
 * Looks a path up in a shared map before loading it from the resources folder. Empty results are
 * returned but not stored, so the map holds found sprites only.
 */
#include "core/UI/Sprites/SpriteHelper.h"

#include <map>

#include "core/Utilities/Singleton/Singleton.h"
#include "engine/content/ContentLoader.h"

namespace {
struct SpriteCache {
  std::map<std::string, engine::Sprite, std::less<>> cache;
};
}  // namespace

engine::Sprite SpriteHelper::LoadSprite(const std::string& path) {
  auto& cache = Singleton::Of<SpriteCache>().cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  engine::Sprite sprite = engine::Resources::LoadSprite(path);
  if (sprite) cache.emplace(path, sprite);
  return sprite;
}
