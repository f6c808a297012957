#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BaseCharacterController;

// The fixed boss bar of the boss dungeon screen, titled with the boss's name; never pooled.
class BossHealthBarView : public engine::Component {
 public:
  engine::Image* whiteHp = nullptr;
  engine::Image* foreHp = nullptr;
  engine::Text* bossName = nullptr;

  void Init(BaseCharacterController* owner);
  void UpdateHealthBarUI();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  engine::Handle<BaseCharacterController> _owner;
};
