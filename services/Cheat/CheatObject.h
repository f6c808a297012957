#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// Shows and hides the hidden debug panel: every "EnableCheat" post flips it. The panel starts hidden each time the
// overlay is built; its visibility is never saved.
class CheatObject : public engine::Component {
 public:
  // The build setting that lets a gift code's debug marker open the panel: "true" to allow, anything else not.
  static constexpr const char* EnabledSetting = "debugPanelEnabled";
  static bool PanelEnabled();

  // The holder and its hidden panel with the panel's controls, under the overlay's canvas.
  static CheatObject* Build(engine::Transform& canvas);

  engine::Handle<engine::GameObject> _cheatObject;

  void SetActiveObject(bool active);
  void OnChangeByGiftCode();

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  bool _register = false;
};
