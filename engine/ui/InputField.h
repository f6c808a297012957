#pragma once
#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

// A text entry box; tests type by writing `text`.
class InputField : public Selectable {
 public:
  std::string text;
};

}  // namespace engine
