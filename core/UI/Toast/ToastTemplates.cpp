/*
 * Builds the object trees of the toast templates and registers one builder per kind with the
 * current content loader. Each builder calls BuildToast, which puts the toast component on the
 * root, hangs its label and optional icon and amount below it, and stores them in the toast's
 * fields.
 */
#include "core/UI/Toast/ToastTemplates.h"

#include "core/UI/Toast/ToastManager.h"
#include "core/UI/Toast/ToastWave.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

template <class T>
T* AddChild(engine::GameObject& root, const char* name) {
  auto* child = engine::GameObject::Create(name, root.transform());
  child->AddComponent<engine::RectTransform>();
  return child->AddComponent<T>();
}

void BuildToast(engine::GameObject& root, ToastVisualType type) {
  root.AddComponent<engine::RectTransform>();
  auto* group = root.AddComponent<engine::CanvasGroup>();
  Toast* toast = nullptr;
  // The wave kind needs the ToastWave subclass, whose Animate fades the canvas group handed over
  // here.
  if (type == ToastVisualType::Wave) {
    auto* wave = root.AddComponent<ToastWave>();
    wave->canvasGroup = group;
    toast = wave;
  } else {
    toast = root.AddComponent<Toast>();
  }
  toast->_toastVisualType = type;
  toast->_displayText = AddChild<engine::Text>(root, "text");
  // Text and Wave toasts leave the image and number fields unassigned.
  if (type == ToastVisualType::Reward || type == ToastVisualType::Quest) {
    toast->_displayImage = AddChild<engine::Image>(root, "icon");
    toast->_displayNumberText = AddChild<engine::Text>(root, "number");
  }
}

}  // namespace

void ToastTemplates::RegisterMissing() {
  auto& content = engine::ContentLoader::Current();
  for (auto type : {ToastVisualType::Reward, ToastVisualType::Text, ToastVisualType::Wave, ToastVisualType::Quest}) {
    // A kind already registered under this key keeps its own builder.
    const std::string key = ToastManager::TemplateKey(type);
    if (!content.HasTemplate(key))
      content.RegisterTemplate(key, [type](engine::GameObject& root) { BuildToast(root, type); });
  }
}
