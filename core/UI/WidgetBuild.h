#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Screen factories build their widget trees in code: a named child with its rectangle and the widget component.
template <class T>
T* AddWidget(engine::Transform* parent, const std::string& name) {
  auto* child = engine::GameObject::Create(name, parent);
  child->AddComponent<engine::RectTransform>();
  return child->AddComponent<T>();
}

// A button with the image that shows its sprite.
inline engine::Button* AddButton(engine::Transform* parent, const std::string& name) {
  auto* button = AddWidget<engine::Button>(parent, name);
  button->gameObject()->AddComponent<engine::Image>();
  return button;
}

// A popup's backdrop and close button, both running its back-key close.
inline void AddCloseControls(engine::Controller& popup) {
  popup.closePanel = AddButton(popup.transform(), "ClosePanel");
  popup.closeButton = AddButton(popup.transform(), "CloseButton");
}
