#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class BaseCharacterController;

// The pooled bar that follows one unit or base across the HUD: the share of hit points left, trailed by a white
// fill that drains over half a second. A base's bar is larger and shows the hit points as a number. It goes back
// to the pool once its white fill has drained to 0 or when the battle ends, whichever comes first.
class HealthBarView : public engine::Component {
 public:
  static constexpr const char* PoolKey = "HealthBarHub";
  static constexpr float TowerScale = 0.2f;
  static constexpr float UnitScale = 0.16f;

  engine::RectTransform* rectTransform = nullptr;
  engine::Image* whiteHp = nullptr;
  engine::Text* txtHealth = nullptr;
  engine::GameObject* mainView = nullptr;

  void Init(engine::Transform* anchor, BaseCharacterController* owner, bool isTower);
  void UpdateHealthBarUI();
  void OnGameChanged();
  void ReturnToPool();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Follows the owner while it has hit points and the battle runs.
  void Update() override;

 private:
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Transform> _anchor;
  engine::Handle<engine::RectTransform> _parentPanel;
  int _healthValue = 0;
  // A white-fill drain started by a refresh: down to `target`, begun on frame `bornFrame`.
  struct Trail {
    engine::Sequence sequence;
    float target;
    int bornFrame;
  };
  // Stops the drains whose running changes nothing that shows (see the definition); called as one is added.
  void DropHiddenTrails();

  // The white-fill drains still running, oldest first (a new one does not stop the earlier ones): a bar going back
  // to the pool stops them all, so none reaches the bar's next owner.
  std::vector<Trail> _whiteSequences;
  // The owner as shown: null once it is gone or has started a new life in the pool, which gets a bar of its own.
  BaseCharacterController* Owner() const;
  // Whether the owner had fallen (or was gone) or its battle was over by the time this bar was placed for it.
  bool ArrivedAfterTheEnd() const;
  engine::Handle<BaseCharacterController> _owner;
  int _ownerLife = 0;
  bool _isTower = false;
  bool _isInPool = false;
};
