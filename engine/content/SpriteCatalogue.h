#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/content/SpriteAtlas.h"
#include "engine/io/Json.h"

namespace engine {

// Every sprite and atlas the game can ask for, by name. Single sprites are listed under their full name, which is
// a resources path ("Sprites/2100001") or an addressable key; a sprite is called by the last part of that name
// ("2100001"), as the engine names a sprite after its file. Atlases are listed by name ("Atlas/button_icon",
// "sprite_age_icon_atlas") with the names of their sprites.
//
// The catalogue asset:
//   { "sprites": ["Sprites/2100001", {"name": "Sprites/NewTimeline", "size": [512, 256]}],
//     "atlases": {"Atlas/button_icon": ["sprite-ui-btn-yellow", {"name": "sprite-ui-btn-grey", "size": [64, 32]}]} }
class SpriteCatalogue {
 public:
  static constexpr const char* AssetKey = "SpriteCatalogue";

  // Throws ContentError naming the asset and the faulty entry.
  static SpriteCatalogue FromJson(const json::Json& root, const std::string& assetName);

  // Adds or replaces.
  void AddSprite(const std::string& name, Vector2 size = {});
  void AddAtlas(const std::string& name, std::vector<Sprite> sprites);

  // An empty sprite (none) when there is no such sprite.
  Sprite FindSprite(const std::string& name) const;
  // Null when there is no such atlas.
  std::shared_ptr<const SpriteAtlas> FindAtlas(const std::string& name) const;

 private:
  std::map<std::string, Sprite> sprites;
  std::map<std::string, std::shared_ptr<const SpriteAtlas>> atlases;
};

}  // namespace engine
