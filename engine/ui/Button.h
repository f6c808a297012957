#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable {
 public:
  UIEvent<> onClick;
  // The graphic that shows the button's state; when unset, the Image on the same object.
  Handle<Image> targetGraphic;

  Image* image() const;
  // A tap: runs the click listeners when the button is active and interactable and selects it. Returns whether the
  // listeners ran.
  bool Click();
};

}  // namespace engine
