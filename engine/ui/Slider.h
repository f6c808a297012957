#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A bar with a value kept within 0..1; a change notifies onValueChanged.
class Slider : public Selectable {
 public:
  UIEvent<float> onValueChanged;

  float value() const { return current; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }

 private:
  void Set(float v, bool sendCallback);
  float current = 0;
};

}  // namespace engine
