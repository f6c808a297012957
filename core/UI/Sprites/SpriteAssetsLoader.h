#pragma once
#include <map>
#include <string>

#include "core/Utilities/Singleton/MonoSingleton.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Sprite.h"
#include "engine/tasks/Task.h"

// Addressable sprites ("sprite_age_icon_atlas[7]"), loaded once per screen and kept for the loader's life.
class SpriteAssetsLoader : public MonoSingleton<SpriteAssetsLoader> {
 public:
  std::map<std::string, engine::Sprite, std::less<>> spriteAssetsDictionary;

  // The cached sprite at once; otherwise a load whose sprite is cached unless another load of the key cached one
  // meanwhile (the first stays). A failed or cancelled load faults the task and caches nothing.
  static engine::Task<engine::Sprite> LoadAsset(std::string assetId, engine::CancellationToken token = {});
};
