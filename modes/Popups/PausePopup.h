#pragma once
#include "engine/scenes/Controller.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"

// The pause popup of every battle screen: offers to give the battle up, and goes away by itself once the battle
// is decided.
class PausePopup : public engine::Controller {
 public:
  engine::Button* endBattleButton = nullptr;

 protected:
  void OnCreated() override;
  void OnShow() override;
  void Update() override;

 private:
  void SetControlsInteractable(bool interactable);
  engine::Task<void> OnEndBattle();

  bool _closed = false;
};
