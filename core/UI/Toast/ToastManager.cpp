/*
 * Turns each Show call into a toast that is reused from its kind's idle queue or made from its
 * kind's template. The Show forms choose the kind and wrap the fitting Toast::Init call in a
 * lambda, which ShowToast runs once it has a toast. The first show of a kind waits for its
 * template to load; later ones find it in _toastQueueDictionary. The end action given to the toast
 * brings it back to the queue, which closes the cycle.
 */
#include "core/UI/Toast/ToastManager.h"

#include "core/UI/Sprites/SpriteHelper.h"
#include "core/UI/Toast/ToastTemplates.h"
#include "core/Utilities/Extensions/GameExtensions.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/GameObject.h"

namespace {

// The file name is the id's number, so id 2100001 loads "Sprites/2100001".
engine::Sprite ResourceSprite(ResourceID id) {
  return SpriteHelper::LoadSprite("Sprites/" + std::to_string(static_cast<int>(id)));
}

}  // namespace

void ToastManager::Awake() {
  MonoSingleton::Awake();
  // The toast layer is kept across screens: a toast shown just before a screen change (the cloud load's
  // "load_success" before the restart) stays up for its time.
  if (component_singleton::Stored<ToastManager>().Get() == this && !transform()->parent())
    gameObject()->keepAcrossScreens = true;
  ToastTemplates::RegisterMissing();
}

std::string ToastManager::TemplateKey(ToastVisualType type) {
  return "toast_" + GameExtensions::ToLowercaseFormat(type);
}

engine::Task<void> ToastManager::ShowToast(ToastVisualType type, EndCallback onEnd, Initialise initialise) {
  // The manager may be destroyed while the template loads, so members are touched after the wait
  // only once this handle has been checked.
  engine::Handle<ToastManager> self = this;
  std::shared_ptr<const engine::ObjectTemplate> toastTemplate;
  if (auto it = _toastQueueDictionary.find(type); it != _toastQueueDictionary.end()) {
    toastTemplate = it->second.toastTemplate;
  } else {
    toastTemplate =
        co_await engine::ContentLoader::Current().LoadTemplateAsync(TemplateKey(type), GetCancellationTokenOnDestroy());
    if (!self) co_return;
    // When two first shows race, the first entry stays; each show goes on with its own template.
    _toastQueueDictionary.try_emplace(type, ToastQueue{toastTemplate, {}});
  }
  // Both branches above leave an entry for the type, so at() finds one. The reference is taken
  // after the wait, when the entry surely exists.
  auto& queue = _toastQueueDictionary.at(type).queue;
  Toast* toast = nullptr;
  while (!toast && !queue.empty()) {
    toast = queue.front().Get();  // idle toasts left at an anchor of a screen that went are gone
    queue.pop_front();
  }
  // No idle toast was left, so a new one is made; the number of toasts of a kind grows to the most
  // ever shown together.
  if (!toast) {
    engine::GameObject* copy = toastTemplate->Instantiate(transform());
    toast = copy->GetComponent<Toast>();
    if (!toast) throw std::logic_error("template " + toastTemplate->key() + " has no toast component");
  }
  auto endAction = [self, onEnd](Toast* ended) {
    // The callback runs before the toast is queued, so a callback that shows another toast of this
    // kind cannot be handed the one that is just ending.
    if (onEnd) onEnd();
    if (!self) return;
    // The toast's own kind selects the queue, not the kind that was asked for; without an entry
    // for it the toast is not kept for reuse.
    if (auto it = self->_toastQueueDictionary.find(ended->_toastVisualType); it != self->_toastQueueDictionary.end())
      it->second.queue.emplace_back(ended);
  };
  initialise(toast, endAction);
}

void ToastManager::ShowText(const std::string& text, ToastVisualType type, EndCallback onEnd) {
  // Other kinds return before ShowToast, so their callback does not run either.
  if (type != ToastVisualType::Text && type != ToastVisualType::Wave) return;
  engine::Handle<ToastManager> self = this;
  // The text is captured by copy because on a first show the lambda runs after this method has
  // returned. It uses self unchecked, since ShowToast calls it only while the manager is alive.
  ShowToast(type, std::move(onEnd), [self, text, type](Toast* toast, std::function<void(Toast*)> endAction) {
    auto anchor = type == ToastVisualType::Text ? self->_textPosition : self->_wavePosition;
    toast->Init(text, anchor.Get(), std::move(endAction), "");
  }).Forget();
}

void ToastManager::Show(const std::string& toastContent, ToastVisualType visualToastType,
                        EndCallback onEndToastCallback) {
  ShowText(toastContent, visualToastType, std::move(onEndToastCallback));
}

void ToastManager::Show(const std::string& toastContent, const std::string&, ToastVisualType visualToastType,
                        EndCallback onEndToastCallback) {
  ShowText(toastContent, visualToastType, std::move(onEndToastCallback));
}

void ToastManager::Show(const std::string& toastContent, const ResourceData& resourceData,
                        EndCallback onEndToastCallback) {
  engine::Handle<ToastManager> self = this;
  ShowToast(ToastVisualType::Quest, std::move(onEndToastCallback),
            [self, toastContent, resourceData](Toast* toast, std::function<void(Toast*)> endAction) {
              // The plain number goes in as text: a value of 50 shows "50", whereas a Reward toast
              // adds a plus sign.
              toast->Init(toastContent, std::to_string(resourceData.value), ResourceSprite(resourceData.resourceType),
                          self->_mapPosition.Get(), std::move(endAction));
            })
      .Forget();
}

void ToastManager::Show(const ResourceData& resourceData, ToastVisualType visualToastType,
                        EndCallback onEndToastCallback) {
  // Only the Reward kind passes, which matches the check in the Toast::Init form used below.
  if (visualToastType != ToastVisualType::Reward) return;
  engine::Handle<ToastManager> self = this;
  ShowToast(ToastVisualType::Reward, std::move(onEndToastCallback),
            [self, resourceData](Toast* toast, std::function<void(Toast*)> endAction) {
              toast->Init(ResourceSprite(resourceData.resourceType), engine::EnumToString(resourceData.resourceType),
                          resourceData.value, self->_rewardPosition.Get(), std::move(endAction));
            })
      .Forget();
}

void ToastManager::Show(const std::vector<ResourceData>& resourcesData, ToastVisualType visualToastType,
                        EndCallback onEndToastCallback) {
  // Each element gets its own toast and its own copy of the callback, so three resources run it
  // three times and an empty list never does.
  for (const auto& resource : resourcesData) Show(resource, visualToastType, onEndToastCallback);
}

void ToastManager::ShowToastWithVisualResource(const std::vector<ResourceData>& resourcesData, engine::Vector3, float) {
  for (const auto& resource : resourcesData) Show(resource, ToastVisualType::Reward, nullptr);
}

void ToastManager::ShowToastWithVisualResource(const ResourceData& resourcesData, engine::Vector3, float) {
  Show(resourcesData, ToastVisualType::Reward, nullptr);
}
