/*
 * Loads hero sprites out of one shared atlas. Both public methods turn a hero id into a sprite
 * name and pass it to LoadFromAtlas, which fetches the atlas on first use, keeps it in a singleton
 * slot and looks the sprite up there.
 */
#include "popups/Hero/HeroHelper.h"

#include <memory>
#include <string>

#include "core/Utilities/Singleton/Singleton.h"
#include "core/Utilities/TextFormat.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/SpriteAtlas.h"

namespace {

struct HeroIconAtlasSlot {
  std::shared_ptr<const engine::SpriteAtlas> _heroSpriteAtlas;
};

// The name is taken by value because the coroutine still needs it after the wait, when a caller's
// temporary would be gone.
engine::Task<engine::Sprite> LoadFromAtlas(std::string spriteName, engine::CancellationToken token) {
  if (!Singleton::Of<HeroIconAtlasSlot>()._heroSpriteAtlas) {
    auto atlas =
        co_await engine::ContentLoader::Current().LoadAtlasAsync(std::string(HeroHelper::HeroIconAtlas), token);
    // Two first requests at once both load; the later one's atlas is kept, the same atlas either way.
    Singleton::Of<HeroIconAtlasSlot>()._heroSpriteAtlas = atlas;
  }
  engine::Sprite sprite = Singleton::Of<HeroIconAtlasSlot>()._heroSpriteAtlas->GetSprite(spriteName);
  // A missing sprite becomes an error that names it, so a caller does not receive an empty
  // picture.
  if (!sprite)
    throw engine::ContentError("atlas '" + std::string(HeroHelper::HeroIconAtlas) + "' has no sprite '" + spriteName +
                               "'");
  co_return sprite;
}

}  // namespace

engine::Task<engine::Sprite> HeroHelper::LoadHeroIcon(int heroId, engine::CancellationToken token) {
  return LoadFromAtlas(TextFormat::Format(SPRITE_NAME_FORMAT, heroId), token);
}

engine::Task<engine::Sprite> HeroHelper::LoadHeroSpawnIcon(int heroId, engine::CancellationToken token) {
  return LoadFromAtlas(TextFormat::Format(SPRITE_NAME_SPAWN_FORMAT, heroId), token);
}
