#include "core/UI/Sprites/SpriteAssetsLoader.h"

#include "engine/content/ContentLoader.h"

engine::Task<engine::Sprite> SpriteAssetsLoader::LoadAsset(std::string assetId, engine::CancellationToken token) {
  engine::Handle<SpriteAssetsLoader> loader = Instance();
  if (auto it = loader->spriteAssetsDictionary.find(assetId); it != loader->spriteAssetsDictionary.end())
    co_return it->second;
  engine::Sprite sprite = co_await engine::ContentLoader::Current().LoadSpriteAsync(assetId, token);
  // The screen may have gone while the load ran; the sprite is still the caller's.
  if (loader) loader->spriteAssetsDictionary.try_emplace(assetId, sprite);
  co_return sprite;
}
