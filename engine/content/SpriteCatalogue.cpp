/*
 * Turns a JSON asset into two maps keyed by name, one of single sprites and one of atlases, and
 * answers look-ups from them. FromJson checks the entries and hands accepted ones to AddSprite and
 * AddAtlas. Those two overwrite an existing name, so repeats in an asset are refused in FromJson
 * alone. A bad entry throws while the catalogue is still a local, so no half-filled one reaches
 * the caller.
 */
#include "engine/content/SpriteCatalogue.h"

#include <set>

#include "engine/content/ContentError.h"

namespace engine {
namespace {

// One listed sprite: its name alone, or {"name": ..., "size": [w, h]}.
Sprite ReadSprite(const json::Json& entry, const std::string& where) {
  // Always throws; the Sprite return type only lets the checks below be written as return
  // statements.
  auto fail = [&](const std::string& why) -> Sprite { throw ContentError(where + ": " + why); };
  if (entry.is_string()) return Sprite(entry.get<std::string>());
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
    return fail("expected a sprite name or an object with a \"name\" text");
  Vector2 size;
  if (entry.contains("size")) {
    const auto& s = entry["size"];
    if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number())
      return fail("\"size\" must be [width, height]");
    size = {json::ToFloat(s[0]), json::ToFloat(s[1])};
  }
  return Sprite(entry["name"].get<std::string>(), size);
}

// "A/B/c" gives "c"; a name without a slash comes back whole, and one ending in a slash gives an
// empty string.
std::string ShortName(const std::string& name) {
  auto slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

SpriteCatalogue SpriteCatalogue::FromJson(const json::Json& root, const std::string& assetName) {
  const std::string where = "sprite catalogue '" + assetName + "'";
  if (!root.is_object()) throw ContentError(where + ": expected an object");
  SpriteCatalogue catalogue;
  if (root.contains("sprites")) {
    const auto& list = root["sprites"];
    if (!list.is_array()) throw ContentError(where + ": \"sprites\" must be a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
      Sprite s = ReadSprite(list[i], where + " sprites[" + std::to_string(i) + "]");
      // Must come before AddSprite, which would silently replace the first entry. Full names are
      // compared, so "A/x" and "B/x" both pass although both sprites end up called "x".
      if (s.name.empty() || catalogue.sprites.count(s.name))
        throw ContentError(where + " sprites[" + std::to_string(i) + "]: empty or repeated name '" + s.name + "'");
      catalogue.AddSprite(s.name, s.size);
    }
  }
  if (root.contains("atlases")) {
    const auto& atlases = root["atlases"];
    if (!atlases.is_object()) throw ContentError(where + ": \"atlases\" must be an object of sprite lists");
    for (auto& [atlasName, list] : atlases.items()) {
      const std::string atlasWhere = where + " atlas '" + atlasName + "'";
      if (!list.is_array()) throw ContentError(atlasWhere + ": expected a list of sprites");
      std::vector<Sprite> members;
      // Repeats are tracked per atlas, so two atlases may share a sprite name. Members keep their
      // names whole, slashes included.
      std::set<std::string> seen;
      for (std::size_t i = 0; i < list.size(); ++i) {
        Sprite s = ReadSprite(list[i], atlasWhere + " [" + std::to_string(i) + "]");
        if (s.name.empty() || !seen.insert(s.name).second)
          throw ContentError(atlasWhere + " [" + std::to_string(i) + "]: empty or repeated name '" + s.name + "'");
        members.push_back(std::move(s));
      }
      catalogue.AddAtlas(atlasName, std::move(members));
    }
  }
  return catalogue;
}

void SpriteCatalogue::AddSprite(const std::string& name, Vector2 size) {
  sprites[name] = Sprite(ShortName(name), size);
}

void SpriteCatalogue::AddAtlas(const std::string& name, std::vector<Sprite> members) {
  // Replacing an atlas only swaps the map's pointer; holders of the earlier one keep it alive and
  // unchanged.
  atlases[name] = std::make_shared<const SpriteAtlas>(name, std::move(members));
}

Sprite SpriteCatalogue::FindSprite(const std::string& name) const {
  auto it = sprites.find(name);
  return it == sprites.end() ? Sprite() : it->second;
}

std::shared_ptr<const SpriteAtlas> SpriteCatalogue::FindAtlas(const std::string& name) const {
  auto it = atlases.find(name);
  return it == atlases.end() ? nullptr : it->second;
}

}  // namespace engine
