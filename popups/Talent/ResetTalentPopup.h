#pragma once
#include "engine/core/Handle.h"
#include "engine/scenes/Controller.h"
#include "engine/ui/Button.h"

// Resets the talent tree for 30 Gems and gives back every token put into it; only the first node stays, unlocked
// at level 0.
class ResetTalentPopup : public engine::Controller {
 public:
  static constexpr int ResetGemCost = 30;

  // ResetButton and the close controls.
  static engine::Controller* Build(engine::GameObject& root);

  engine::Handle<engine::Button> resetButton;

  void ReloadUI();
  // Tests the Gems again and runs once per showing, so a stale button or a second tap never charges twice.
  void OnClickReset();

 protected:
  void OnCreated() override;
  void OnShow() override;
  void OnHide() override;
  bool WantsUpdate() const override { return false; }

 private:
  bool _isReset = false;
};
