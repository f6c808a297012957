#pragma once
#include <cstdint>
#include <string>

#include "core/UI/WidgetBuild.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "popups/FlashSale/OfferCountdown.h"

// What the battle page's offer buttons share: the time label counting the offer down, the tap, and the listeners
// of "UpdateFlashSaleEvent" and "UpdateDevicePause" that re-read the time left. By default a button listens while
// it is shown and reloads each time it is shown.
class OfferButton : public engine::Component {
 public:
  // The button named `name` under `parent`, with its PackTimeText label.
  template <class T>
  static T* Build(engine::Transform* parent, const std::string& name);

  engine::Handle<engine::Text> packTimeText;
  engine::Handle<engine::Button> packButton;

  virtual void ReloadButton() = 0;
  virtual void OnFLashSaleButtonClick() = 0;
  bool IsCounting() const { return countdown.IsCounting(); }

 protected:
  // `end` runs when a countdown reaches 0.
  explicit OfferButton(OfferCountdown::End end);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

  void Listen();
  void StopListening();
  // Counts `remaining` seconds down (re-sets the seconds when already counting).
  void CountDown(std::int64_t remaining);

 private:
  OfferCountdown countdown;
};

template <class T>
T* OfferButton::Build(engine::Transform* parent, const std::string& name) {
  auto* object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  object->AddComponent<engine::Image>();
  auto* button = object->AddComponent<T>();
  button->packButton = object->AddComponent<engine::Button>();
  button->packTimeText = AddWidget<engine::Text>(object->transform(), "PackTimeText");
  return button;
}
