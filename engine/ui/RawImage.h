#pragma once
#include <map>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A texture on a canvas, with per-property texture offsets of its material ("_MainTex" scrolls backgrounds).
class RawImage : public Graphic {
 public:
  std::string texture;

  Vector2 GetTextureOffset(const std::string& property) const {
    auto it = offsets.find(property);
    return it == offsets.end() ? Vector2{} : it->second;
  }
  void SetTextureOffset(const std::string& property, Vector2 offset) { offsets[property] = offset; }

 private:
  std::map<std::string, Vector2> offsets;
};

}  // namespace engine
