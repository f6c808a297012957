#pragma once
#include "core/Data/SoftTutorialType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace UI::Tutorial {

// The arrow of one tutorial step: shown while the step's condition holds and the step is not completed. Completing
// the step hides every arrow of it at once; an arrow made after its step was completed never appears.
class SoftTutorial : public engine::Component {
 public:
  engine::Handle<engine::GameObject> arrow;
  SoftTutorialType softTutorialType = SoftTutorialType::FirstBattle;

  // The step's arrow (object "Tutorial" with its "Arrow", an image that takes no taps) pointing at a control of a
  // screen being built.
  static SoftTutorial* AddTo(engine::Transform* control, SoftTutorialType step);

  void CheckActive();
  void Active();
  void DeActive();
  // Removes the arrow's holder once its step is completed.
  void CheckComplete();

  bool IsRegister() const { return isRegister; }
  bool IsActived() const { return isActived; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  bool ConditionHolds() const;
  std::string DeActiveKey() const;

  bool isRegister = false;
  bool isActived = false;
};

}  // namespace UI::Tutorial
