/*
 * Small switches for UI groups and game objects that callers use with a non-null pointer, since
 * none of them checks it.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

struct CanvasGroupExtensions {
  // Alpha 1 or 0, and taps caught and handled only when active.
  static void SetActive(engine::CanvasGroup* group, bool isActive) {
    group->alpha = isActive ? 1.0f : 0.0f;
    SetActiveWithoutAlpha(group, isActive);
  }
  // Alpha keeps its value, so a group can stay visible while it takes no taps.
  static void SetActiveWithoutAlpha(engine::CanvasGroup* group, bool isActive) {
    group->interactable = isActive;
    group->blocksRaycasts = isActive;
  }
};

struct GameObjectExtensions {
  static void SetActiveWithCheck(engine::GameObject* go, bool isActive) {
    // An object already in the wanted state gets no SetActive call.
    if (go->activeSelf() != isActive) go->SetActive(isActive);
  }
  template <class T>
  static T* GetOrAddComponent(engine::GameObject* go) {
    // Looking first keeps repeated calls from adding a second component.
    if (T* existing = go->GetComponent<T>()) return existing;
    return go->AddComponent<T>();
  }
};
