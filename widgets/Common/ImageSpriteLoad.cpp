/*
 * Waits for the sprite, then checks the handle, since the image can be destroyed while the load is
 * pending.
 */
#include "widgets/Common/ImageSpriteLoad.h"

#include "core/UI/Sprites/SpriteAssetsLoader.h"

engine::Task<void> LoadSpriteInto(engine::Handle<engine::Image> image, std::string assetKey,
                                  engine::CancellationToken token) {
  engine::Sprite sprite = co_await SpriteAssetsLoader::LoadAsset(std::move(assetKey), token);
  if (image) image->sprite = sprite;
}
