#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A text label. The string is kept raw: rich-text tags ("<color=red>", "<sprite index=0>") stay verbatim.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 36;
};

}  // namespace engine
