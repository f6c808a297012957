/*
 * Builds sprite names for equipment icons, backgrounds and slots and fetches them from one shared
 * atlas. The three public loaders differ only in the name they build; the shared coroutine loads
 * the atlas if its singleton slot is still empty, then looks the name up.
 */
#include <memory>
#include <string>

#include "core/Utilities/Extensions/StringExtensions.h"
#include "core/Utilities/Singleton/Singleton.h"
#include "engine/content/ContentLoader.h"
#include "rules/Equipment/EqmHelper.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

constexpr const char* SpritePrefix = "sprite_ui_eqm_";

// A type of its own gives this atlas its own singleton slot.
struct EqmAtlasSlot {
  std::shared_ptr<const engine::SpriteAtlas> atlas;
};

// The atlas is loaded by the first caller and kept; callers arriving during that load load it too, and the first
// finished load is kept.
engine::Task<engine::Sprite> LoadFromAtlas(std::string spriteName, engine::CancellationToken token) {
  auto& slot = Singleton::Of<EqmAtlasSlot>();
  if (!slot.atlas) {
    auto loaded = co_await engine::ContentLoader::Current().LoadAtlasAsync(EqmHelper::EqmIconAtlas, token);
    if (!slot.atlas) slot.atlas = loaded;
  }
  // The sprite comes from the kept atlas, even when this call finished a load of its own, so
  // overlapping callers share one atlas.
  co_return slot.atlas->GetSprite(spriteName);
}

}  // namespace

engine::Task<engine::Sprite> EqmHelper::LoadEqmIcon(int eqmId, engine::CancellationToken token) {
  // Item 101 is looked up as sprite_ui_eqm_101.
  return LoadFromAtlas(SpritePrefix + std::to_string(eqmId), token);
}

engine::Task<engine::Sprite> EqmHelper::LoadEqmBackground(int eqmId, engine::CancellationToken token) {
  Rarity rarity = DesignTableOf<EquipmentDataConfig>().GetRarityById(eqmId);
  // The background depends on rarity alone, so items of equal rarity share one sprite.
  return LoadFromAtlas(SpritePrefix + StringExtensions::ToSnakeCase(engine::EnumToString(rarity)), token);
}

engine::Task<engine::Sprite> EqmHelper::LoadEqmSlot(EqmType eqmType, engine::CancellationToken token) {
  return LoadFromAtlas(SpritePrefix + StringExtensions::ToSnakeCase(engine::EnumToString(eqmType)), token);
}
