#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

// Screen factories build their widget trees in code: a named child with its rectangle and the widget component.
template <class T>
T* AddWidget(engine::Transform* parent, const std::string& name) {
  auto* child = engine::GameObject::Create(name, parent);
  child->AddComponent<engine::RectTransform>();
  return child->AddComponent<T>();
}
