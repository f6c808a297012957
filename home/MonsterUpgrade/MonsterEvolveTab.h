#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/UI/TabController/IUITabContentDelegate.h"

// The monster event's evolution page: the event army evolves to the next event age for that age's price; the last
// event age shows that the army is complete.
class MonsterEvolveTab : public engine::Component, public IUITabContentDelegate {
 public:
  static constexpr float MaxLevelFontSize = 70;
  static constexpr float PriceFontSize = 50;

  engine::Handle<engine::Image> currentStateIcon;
  engine::Handle<engine::Text> currentStateName;
  engine::Handle<engine::Image> nextStateIcon;
  engine::Handle<engine::Text> nextStateName;
  engine::Handle<engine::Button> evolveButton;
  engine::Handle<engine::Text> evolvePriceTag;
  engine::Handle<engine::Text> description;

  void ReloadUI();
  void EvolveOnClick();
  // Run by a control of the page: the list of event ages.
  void StateInfoOnClick();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void ShowMaxView();
  void ShowEvolveView();
  // Loads an age icon into the image, then shows it.
  engine::Task<void> SetIcon(int iconId, engine::Handle<engine::Image> image);
};
