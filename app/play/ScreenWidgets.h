#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// A widget a person can see and operate, as the console lists it.
struct ScreenWidget {
  enum class Kind { Button, Toggle, Input, Slider };
  engine::Handle<engine::GameObject> object;
  Kind kind = Kind::Button;
  std::string name;   // the object's name, unique in its screen
  std::string label;  // the texts it holds (rich-text tags left out); for a text-less widget its sprite
  bool interactable = true;
  bool holdable = false;  // takes a press and a release (hold-to-repeat)
  bool on = false;        // a toggle's state
  int redDot = -1;        // -1 none, 0 the plain mark, else the count shown
};

// The active widgets under `root`, depth first in sibling order.
std::vector<ScreenWidget> ReadWidgets(const engine::GameObject& root);
// The text without rich-text tags ("<color=red>5</color>" reads "5").
std::string PlainText(const std::string& text);
