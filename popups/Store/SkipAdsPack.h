#pragma once
#include "popups/Store/StoreItemSlot.h"

// The time-limited skip-ads pack: its price and the days of skip-ads time left. A purchase adds the pack's days to
// the time left, or to today's midnight once that time has passed.
class SkipAdsPack : public StoreItemSlot {
 public:
  // The slot with its remainTime label besides the common parts.
  template <class T = SkipAdsPack>
  static T* Build(engine::Transform* parent, const std::string& name);

  engine::Handle<engine::Text> remainTime;

  virtual void SetData();
  virtual void UpdateRemainDay();
  void PurchaseOnClick() override;
};

// The small skip-ads slot placed outside the store: shown exactly while no skip-ads time runs, so a purchase from
// it hides it.
class SkipAdsMiniPack : public SkipAdsPack {
 public:
  void UpdateRemainDay() override;

 protected:
  void Awake() override;
  void OnEnable() override;
};

template <class T>
T* SkipAdsPack::Build(engine::Transform* parent, const std::string& name) {
  auto* slot = StoreItemSlot::Build<T>(parent, name);
  slot->remainTime = AddWidget<engine::Text>(slot->gameObject()->transform(), "remainTime");
  return slot;
}
