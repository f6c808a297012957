#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"

// A widget a person can see and operate, as the console lists it.
struct ScreenWidget {
  enum class Kind { Button, Toggle, Input, Slider };
  engine::Handle<engine::GameObject> object;
  Kind kind = Kind::Button;
  std::string name;   // the object's name
  std::string label;  // the texts it holds, plain; else what its name says it does ("upgrade food")
  std::string card;   // the title of the row or card it sits in, when it has one
  std::string mark;   // the meaning its coloured sprite carries ("affordable", "cannot afford"), or empty
  bool interactable = true;
  bool holdable = false;  // takes a press and a release (hold-to-repeat)
  bool on = false;        // a toggle's state
  int redDot = -1;        // -1 none, 0 the plain mark, else the count shown
};

// One printed line of a screen: its texts, or the widget at `widget` in the list.
struct ScreenLine {
  std::string texts;
  int widget = -1;
};

// A screen as a player reads it, in drawing order: the visible texts, line by line with the row they stand in, and
// the widgets a tap can reach, in place.
struct ScreenView {
  std::vector<ScreenLine> lines;
  std::vector<ScreenWidget> widgets;
};

// Adds the visible widgets under `root` (depth first in sibling order) that a tap can reach by `taps` (made for
// this look), and with `texts` the texts beside them. Hidden parts (inactive, faded to alpha 0, not reached by
// taps) are left out.
void ReadScreen(const engine::GameObject& root, const engine::EventSystem::TapMap& taps, ScreenView& view, bool texts);
// Sets each widget's card title and prefixes it to the labels of widgets whose names repeat, so they are told
// apart ("Zombie: enter").
void NameCards(ScreenView& view);
// The text as read: rich-text tags dropped, an inline sprite as the resource it shows ("[gem]"), lines joined.
std::string PlainText(const std::string& text);
// What a widget's name says it does: "FoodUpgradeButton" reads "upgrade food".
std::string WidgetRole(std::string_view name);
