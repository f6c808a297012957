/*
 * Serves content by key from three sources: JSON files with counted references, templates
 * registered in code, and a sprite catalogue read on first use. The async loads check the key,
 * wait one frame and then do the same lookup a synchronous call would. Resources is a thin layer
 * over the current engine's loader, with its own template map and paths in place of keys.
 */
#include "engine/content/ContentLoader.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/device/File.h"
#include "engine/tasks/Awaitables.h"

namespace engine {

ContentLoader& ContentLoader::Current() { return Engine::Current().Service<ContentLoader>(); }

// The reference counts go with the data, so releasing an asset loaded before the change logs an
// error. The catalogue is read again from the new folder on next use; registered templates stay.
void ContentLoader::SetAssetsRoot(std::filesystem::path root) {
  assetsRoot = std::move(root);
  data.clear();
  catalogue.reset();
}

std::shared_ptr<const DataAsset> ContentLoader::ReadDataAsset(const std::string& key) const {
  // Must come before the path is built, as the key becomes part of a file name.
  ValidateContentKey(key);
  const auto path = assetsRoot / (key + ".json");
  std::optional<std::string> text;
  try {
    text = File::ReadAllText(path);
  } catch (const FileError& e) {
    // Rethrown as ContentError so that callers such as LoadDataOrEmpty have a single type to
    // catch.
    throw ContentError("content '" + key + "': " + e.what());
  }
  // No text means there is no such file, which is reported apart from a file that fails to read.
  if (!text) throw ContentError("unknown content key '" + key + "': no data asset " + path.string());
  try {
    // A member named twice is an authoring mistake that would otherwise lose the first value silently.
    return std::make_shared<const DataAsset>(DataAsset{key, json::Parse(*text, json::DuplicateKeys::Refuse)});
  } catch (const json::JsonError& e) {
    throw ContentError("content '" + key + "' is not valid JSON: " + e.what());
  }
}

std::shared_ptr<const DataAsset> ContentLoader::LoadData(const std::string& key) {
  auto it = data.find(key);
  // The asset is read before emplace runs, so a failed read leaves no entry behind. A new entry
  // starts at 0 and the increment below counts the first load like any later one.
  if (it == data.end()) it = data.emplace(key, DataEntry{ReadDataAsset(key), 0}).first;
  ++it->second.references;
  return it->second.asset;
}

// The key is taken by value because the coroutine still needs it after the wait, when a caller's
// string may be gone.
Task<std::shared_ptr<const DataAsset>> ContentLoader::LoadDataAsync(std::string key, CancellationToken token) {
  ValidateContentKey(key);
  co_await NextFrame(token);
  // The reference is added only after the wait, so a load cancelled during it has nothing to
  // release.
  co_return LoadData(key);
}

void ContentLoader::Release(const std::string& key) {
  auto it = data.find(key);
  if (it == data.end()) {
    Debug::LogError("content '" + key + "' released but not loaded");
    return;
  }
  // After two loads the first release leaves 1 and keeps the entry; the second reaches 0 and
  // erases it, and the next load reads the file again.
  if (--it->second.references == 0) data.erase(it);
}

int ContentLoader::ReferenceCount(const std::string& key) const {
  auto it = data.find(key);
  return it == data.end() ? 0 : it->second.references;
}

void ContentLoader::RegisterTemplate(const std::string& key, ObjectTemplate::Build build) {
  ValidateContentKey(key);
  if (!build) throw std::invalid_argument("object template '" + key + "' has no build function");
  // emplace does not overwrite, so the first registration stays in place when a second one throws.
  if (!templates.emplace(key, std::make_shared<const ObjectTemplate>(key, std::move(build))).second)
    throw std::logic_error("object template '" + key + "' is already registered");
}

Task<std::shared_ptr<const ObjectTemplate>> ContentLoader::LoadTemplateAsync(std::string key, CancellationToken token) {
  ValidateContentKey(key);
  co_await NextFrame(token);
  // Looked up after the wait, so a template registered in the meantime is found.
  auto it = templates.find(key);
  if (it == templates.end()) throw ContentError("unknown content key '" + key + "': no object template");
  co_return it->second;
}

SpriteCatalogue& ContentLoader::Catalogue() {
  // An empty catalogue left by a failed read counts as loaded too, so the error is logged once and
  // not at every lookup.
  if (!catalogue)
    catalogue = LoadDataOrEmpty<SpriteCatalogue>(
        SpriteCatalogue::AssetKey,
        [](const json::Json& j) { return SpriteCatalogue::FromJson(j, SpriteCatalogue::AssetKey); },
        "no sprites available");
  return *catalogue;
}

Sprite ContentLoader::FindSpriteOrThrow(const std::string& key) {
  // For "icons[sword]" the bracket is at 5 and the size is 12, so the atlas is the first 5
  // characters and the sprite the 12 - 5 - 2 = 5 characters from 6 on. A key without a closing
  // bracket at its end is looked up whole as a single sprite.
  auto open = key.find('[');
  if (open != std::string::npos && key.back() == ']') {
    std::string atlasName = key.substr(0, open);
    std::string spriteName = key.substr(open + 1, key.size() - open - 2);
    auto atlas = Catalogue().FindAtlas(atlasName);
    if (!atlas) throw ContentError("unknown content key '" + key + "': no atlas '" + atlasName + "'");
    Sprite s = atlas->GetSprite(spriteName);
    if (!s) throw ContentError("unknown content key '" + key + "': atlas has no sprite '" + spriteName + "'");
    return s;
  }
  Sprite s = Catalogue().FindSprite(key);
  if (!s) throw ContentError("unknown content key '" + key + "': no sprite");
  return s;
}

Task<Sprite> ContentLoader::LoadSpriteAsync(std::string key, CancellationToken token) {
  ValidateContentKey(key);
  co_await NextFrame(token);
  co_return FindSpriteOrThrow(key);
}

Task<std::shared_ptr<const SpriteAtlas>> ContentLoader::LoadAtlasAsync(std::string key, CancellationToken token) {
  ValidateContentKey(key);
  co_await NextFrame(token);
  auto atlas = Catalogue().FindAtlas(key);
  if (!atlas) throw ContentError("unknown content key '" + key + "': no atlas");
  co_return atlas;
}

// Only emptiness is checked, not ValidateContentKey, because these paths contain slashes that it
// would refuse.
void ContentLoader::RegisterResourceTemplate(const std::string& path, ObjectTemplate::Build build) {
  if (path.empty()) throw std::invalid_argument("a resources template needs a path");
  if (!build) throw std::invalid_argument("resources template '" + path + "' has no build function");
  if (!resourceTemplates.emplace(path, std::make_shared<const ObjectTemplate>(path, std::move(build))).second)
    throw std::logic_error("resources template '" + path + "' is already registered");
}

std::shared_ptr<const ObjectTemplate> ContentLoader::FindResourceTemplate(const std::string& path) const {
  auto it = resourceTemplates.find(path);
  return it == resourceTemplates.end() ? nullptr : it->second;
}

// Returns whatever the catalogue finds without throwing, unlike FindSpriteOrThrow, and does not
// split "atlas[sprite]" keys.
Sprite Resources::LoadSprite(const std::string& path) { return ContentLoader::Current().Catalogue().FindSprite(path); }

std::shared_ptr<const SpriteAtlas> Resources::LoadAtlas(const std::string& path) {
  return ContentLoader::Current().Catalogue().FindAtlas(path);
}

}  // namespace engine

namespace engine {

// These templates live apart from those of ContentLoader::RegisterTemplate, so the same name may
// be used in both.
void Resources::RegisterTemplate(const std::string& path, ObjectTemplate::Build build) {
  ContentLoader::Current().RegisterResourceTemplate(path, std::move(build));
}

std::shared_ptr<const ObjectTemplate> Resources::LoadTemplate(const std::string& path) {
  return ContentLoader::Current().FindResourceTemplate(path);
}

}  // namespace engine
