/*
 * Gives the reward overlay one component through which to swap a pooled icon's picture; without an
 * image, setting the sprite does nothing.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"

// One flying resource icon of the reward overlay.
class RewardVisualCollectItem : public engine::Component {
 public:
  engine::Handle<engine::Image> _iconImage;

  void SetSpriteIcon(const engine::Sprite& sprite) {
    if (_iconImage) _iconImage->sprite = sprite;
  }

 protected:
  bool WantsUpdate() const override { return false; }
};
