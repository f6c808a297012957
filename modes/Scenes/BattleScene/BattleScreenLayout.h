#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class BaseBattleScene;

// The widget tree every battle screen shares, built in code under the screen's root: background, container,
// panels, title, pause button, the bottom panel with three unit buttons, three skill buttons, the food
// progress and the battle hero's button, and the three speed controls. Widget names are unique in the screen.
struct BattleScreenLayout {
  // Fills every shared field of `screen`; returns the bottom panel, where screens add their own controls.
  static engine::Transform* Build(engine::GameObject& root, BaseBattleScene& screen);
  // A button with its image and a label child "Text".
  static engine::Button* AddButton(const std::string& name, engine::Transform* parent);
  static engine::Text* AddText(const std::string& name, engine::Transform* parent);
};
