/*
 * Shifts the raw image's texture a little further each frame, and disables itself if its object
 * has no raw image.
 */
#include "widgets/UI/Widgets/BackgroundScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void BackgroundScroller::Start() {
  _rawImage = gameObject()->GetComponent<engine::RawImage>();
  if (!_rawImage) SetEnabled(false);
}

void BackgroundScroller::Update() {
  if (!_rawImage) return;
  // At scrollSpeed -1 the offset falls by 0.1 a second.
  _offset += engine::Time::deltaTime() * scrollSpeed / 10;
  _rawImage->SetTextureOffset(TextureProperty, {_offset, 0});
}

void BackgroundScroller::OnDisable() {
  if (_rawImage) _rawImage->SetTextureOffset(TextureProperty, {0, 0});
}
