/*
 * Looks sprites up by name in two atlases held in one shared Atlases object. Each getter passes
 * its own slot and path to FromAtlas, which fills the slot on first use.
 */
#include "core/UI/Sprites/IconHelper.h"

#include <memory>

#include "core/Utilities/Constants/AtlasPath.h"
#include "core/Utilities/Singleton/Singleton.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/SpriteAtlas.h"

namespace {

struct Atlases {
  std::shared_ptr<const engine::SpriteAtlas> buttonIconAtlas;
  std::shared_ptr<const engine::SpriteAtlas> resourceIconAtlas;
};

engine::Sprite FromAtlas(std::shared_ptr<const engine::SpriteAtlas>& atlas, std::string_view path,
                         const std::string& name) {
  // A null result leaves the slot empty, so the next call tries the load again.
  if (!atlas) atlas = engine::Resources::LoadAtlas(std::string(path));
  return atlas ? atlas->GetSprite(name) : engine::Sprite();
}

}  // namespace

engine::Sprite IconHelper::GetButtonSprite(const std::string& name) {
  return FromAtlas(Singleton::Of<Atlases>().buttonIconAtlas, AtlasPath::BUTTON_ATLAS, name);
}

engine::Sprite IconHelper::GetResourceSprite(const std::string& name) {
  return FromAtlas(Singleton::Of<Atlases>().resourceIconAtlas, AtlasPath::RESOURCE_ATLAS, name);
}

engine::Sprite IconHelper::GetResourceSprite(const std::string& name, int quantity) {
  // For name "gem" and quantity 5 this tries "gem_5", then "gem".
  if (auto specific = GetResourceSprite(name + "_" + std::to_string(quantity))) return specific;
  return GetResourceSprite(name);
}
