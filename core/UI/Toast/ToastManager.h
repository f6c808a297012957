#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Data/ResourceData.h"
#include "core/UI/Toast/Toast.h"
#include "core/UI/Toast/ToastVisualType.h"
#include "core/Utilities/Singleton/MonoSingleton.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"

// Shows toasts at once, without a queue of messages: toasts of one kind stack at their anchor, newest on top.
// Each kind keeps its idle toasts for reuse, made from the template "toast_" + the kind's name in lower case.
// Every call returns at once; the callback, when given, runs when the toast ends, before it is put away.
class ToastManager : public MonoSingleton<ToastManager> {
 public:
  using EndCallback = std::function<void()>;

  struct ToastQueue {
    std::shared_ptr<const engine::ObjectTemplate> toastTemplate;
    std::deque<engine::Handle<Toast>> queue;
  };

  engine::Handle<engine::Transform> _rewardPosition;
  engine::Handle<engine::Transform> _textPosition;
  engine::Handle<engine::Transform> _wavePosition;
  engine::Handle<engine::Transform> _mapPosition;

  // Text and Wave toasts; other kinds show nothing. The number text is set empty in both forms.
  void Show(const std::string& toastContent, ToastVisualType visualToastType, EndCallback onEndToastCallback);
  void Show(const std::string& toastContent, const std::string& endContent, ToastVisualType visualToastType,
            EndCallback onEndToastCallback);
  // A Quest toast: the text, the resource's icon and its amount without sign.
  void Show(const std::string& toastContent, const ResourceData& resourceData, EndCallback onEndToastCallback);
  // A Reward toast: icon, the resource's member name and "+" amount; other kinds show nothing.
  void Show(const ResourceData& resourceData, ToastVisualType visualToastType, EndCallback onEndToastCallback);
  void Show(const std::vector<ResourceData>& resourcesData, ToastVisualType visualToastType,
            EndCallback onEndToastCallback);
  // One Reward toast per element, no callback; the screen point and spread are not used.
  void ShowToastWithVisualResource(const std::vector<ResourceData>& resourcesData, engine::Vector3 screenPoint,
                                   float spreadValue);
  void ShowToastWithVisualResource(const ResourceData& resourcesData, engine::Vector3 screenPoint, float spreadValue);

  static std::string TemplateKey(ToastVisualType type);
  const std::map<ToastVisualType, ToastQueue>& Queues() const { return _toastQueueDictionary; }

 protected:
  // Registers the shipped toast templates that no one has registered yet.
  void Awake() override;

 private:
  using Initialise = std::function<void(Toast* toast, std::function<void(Toast*)> endAction)>;
  engine::Task<void> ShowToast(ToastVisualType type, EndCallback onEnd, Initialise initialise);
  void ShowText(const std::string& text, ToastVisualType type, EndCallback onEnd);

  std::map<ToastVisualType, ToastQueue> _toastQueueDictionary;
};
