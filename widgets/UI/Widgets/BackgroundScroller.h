#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RawImage.h"

// Scrolls the texture of the raw image on its object sideways, endlessly. Hidden, it shows no offset but keeps the
// distance scrolled, and goes on from there when shown again.
class BackgroundScroller : public engine::Component {
 public:
  static constexpr const char* TextureProperty = "_MainTex";

  float scrollSpeed = -1;

  float Offset() const { return _offset; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::RawImage> _rawImage;
  float _offset = 0;
};
