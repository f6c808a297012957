#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/ContentError.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/SpriteCatalogue.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Debug.h"
#include "engine/io/Json.h"
#include "engine/tasks/Task.h"

namespace engine {

// A loaded data asset: the JSON of the file "<key>.json" in the assets folder.
struct DataAsset {
  std::string key;
  json::Json data;
};

// The addressable content store: data assets, object templates, sprites and atlases, all by key. A key is a plain
// name (see ValidateContentKey), never a path. One per engine (an Engine service): templates registered and assets
// loaded in one engine are unknown to the next.
//
// Async loads complete in the Tasks stage of the next frame (like a real store, never inline), or fault with
// OperationCanceled when their token is cancelled first, or with ContentError (naming the key) for a bad key, an
// unknown key or an asset that does not read. A faulted load adds no reference.
//
// Data assets are reference counted: each successful load adds one reference to its key, Release drops one, and
// the last release frees the store's copy (holders of the shared asset keep theirs). Templates, sprites and atlases
// live in memory for the engine's life and need no release.
class ContentLoader {
 public:
  static ContentLoader& Current();

  // The folder of the data assets; the shipped assets/ by default. Changing it forgets everything loaded so far.
  const std::filesystem::path& AssetsRoot() const { return assetsRoot; }
  void SetAssetsRoot(std::filesystem::path root);

  // Data assets.
  Task<std::shared_ptr<const DataAsset>> LoadDataAsync(std::string key, CancellationToken token = {});
  // The same load, served at once, for lookups that cannot wait (string tables).
  std::shared_ptr<const DataAsset> LoadData(const std::string& key);
  // For assets the game can run without: read(json) of the asset, or, when the asset is missing or read rejects it
  // with ContentError, an error in the log (ending with `consequence`) and an empty T.
  template <class T, class Read>
  T LoadDataOrEmpty(const std::string& key, Read read, std::string_view consequence) {
    try {
      return read(LoadData(key)->data);
    } catch (const ContentError& e) {
      Debug::LogError(std::string(e.what()) + "; " + std::string(consequence));
      return T{};
    }
  }
  void Release(const std::string& key);
  int ReferenceCount(const std::string& key) const;

  // Object templates. Registering a key twice is an error (throws std::logic_error).
  void RegisterTemplate(const std::string& key, ObjectTemplate::Build build);
  bool HasTemplate(const std::string& key) const { return templates.count(key) != 0; }
  Task<std::shared_ptr<const ObjectTemplate>> LoadTemplateAsync(std::string key, CancellationToken token = {});

  // Sprites: "atlas[sprite]" (a sprite of an atlas) or the key of a single sprite. A missing atlas or sprite fails.
  Task<Sprite> LoadSpriteAsync(std::string key, CancellationToken token = {});
  Task<std::shared_ptr<const SpriteAtlas>> LoadAtlasAsync(std::string key, CancellationToken token = {});

  // The sprite catalogue, read from the asset "SpriteCatalogue" on first use. A missing or malformed catalogue is
  // logged as an error and leaves the catalogue empty. Tests add to it directly.
  SpriteCatalogue& Catalogue();

  // The built-in resources' templates, by path (see Resources).
  void RegisterResourceTemplate(const std::string& path, ObjectTemplate::Build build);
  std::shared_ptr<const ObjectTemplate> FindResourceTemplate(const std::string& path) const;

 private:
  struct DataEntry {
    std::shared_ptr<const DataAsset> asset;
    int references = 0;
  };
  std::shared_ptr<const DataAsset> ReadDataAsset(const std::string& key) const;
  Sprite FindSpriteOrThrow(const std::string& key);

  std::filesystem::path assetsRoot = std::filesystem::path(LB_SOURCE_DIR) / "assets";
  std::map<std::string, DataEntry> data;
  std::map<std::string, std::shared_ptr<const ObjectTemplate>> templates;
  std::map<std::string, std::shared_ptr<const ObjectTemplate>> resourceTemplates;
  std::optional<SpriteCatalogue> catalogue;
};

// The built-in resources folder: small sprites and atlases by path ("Sprites/2100001", "Atlas/button_icon"),
// resolved against the sprite catalogue, never the file system, and object templates by path ("TabContent/RuneTab"),
// registered in code. Lookups are synchronous; missing entries give none.
struct Resources {
  static Sprite LoadSprite(const std::string& path);
  static std::shared_ptr<const SpriteAtlas> LoadAtlas(const std::string& path);
  // Registering a path twice is an error (throws std::logic_error), as is an empty path or build function.
  static void RegisterTemplate(const std::string& path, ObjectTemplate::Build build);
  static std::shared_ptr<const ObjectTemplate> LoadTemplate(const std::string& path);
};

}  // namespace engine
