#pragma once
#include "engine/core/Component.h"

namespace engine {

// Row and column layouts. Headless, children keep the positions they are given; the spacing is state code sets.
class HorizontalOrVerticalLayoutGroup : public Component {
 public:
  float spacing = 0;

 protected:
  bool WantsUpdate() const override { return false; }
};
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {};
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {};

}  // namespace engine
