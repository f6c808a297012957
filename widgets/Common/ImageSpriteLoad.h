#pragma once
#include <string>

#include "engine/core/Cancellation.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

// Loads an addressable sprite ("sprite_age_icon_atlas[7]") and puts it on the image when it arrives. The task fails
// when the load fails or is cancelled, and then leaves the image as it was; a destroyed image is left alone.
engine::Task<void> LoadSpriteInto(engine::Handle<engine::Image> image, std::string assetKey,
                                  engine::CancellationToken token);
