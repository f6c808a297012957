#pragma once
#include <string>

#include "core/UI/WidgetBuild.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Base of the store's pack slots: the pack's picture, its price or state, and the buy button, bound once to
// PurchaseOnClick. The page that holds a slot shows it and hands it its pack; the slot does the rest.
class StoreItemSlot : public engine::Component {
 public:
  // The slot named `name` under `parent` with its iapIcon, priceTagText and purchaseButton.
  template <class T>
  static T* Build(engine::Transform* parent, const std::string& name);

  engine::Handle<engine::Image> iapIcon;
  engine::Handle<engine::Text> priceTagText;
  engine::Handle<engine::Button> purchaseButton;

  virtual void PurchaseOnClick() {}

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }
};

template <class T>
T* StoreItemSlot::Build(engine::Transform* parent, const std::string& name) {
  auto* slot = AddWidget<T>(parent, name);
  engine::Transform* under = slot->gameObject()->transform();
  slot->iapIcon = AddWidget<engine::Image>(under, "iapIcon");
  slot->priceTagText = AddWidget<engine::Text>(under, "priceTagText");
  auto* image = AddWidget<engine::Image>(under, "purchaseButton");
  slot->purchaseButton = image->gameObject()->template AddComponent<engine::Button>();
  return slot;
}
