#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"
#include "widgets/UI/TabController/UITabBtn.h"

// Covers a control (usually a tab button) until the player has started enough battles; the remote shop switch can
// lift it from the start. Checked when shown.
class LockFeatureBattleCount : public engine::Component {
 public:
  int battleCount = 0;  // 0 or less never unlocks by battles
  engine::Handle<engine::Toggle> toggle;
  engine::Handle<UITabBtn> uiTabBtn;  // optional
  bool additionControlByRemoteConfigShop = false;

  bool IsUnlocked() const;

 protected:
  void OnEnable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void EnableButton();
  void DisableButton();
};
