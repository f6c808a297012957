#pragma once
#include "core/Data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A red dot bound to a badge channel. It listens from its creation to its destruction, so a hidden badge still
// follows the counts, and shows the channel's last count whenever it is enabled.
class UIBadge : public engine::Component {
 public:
  BadgeType type = BadgeType::None;
  bool isNumbNotify = false;  // show the count as a number instead of the plain mark
  engine::Handle<engine::Text> numLb;
  engine::Handle<engine::Image> badgeBgSprite;
  engine::Handle<engine::GameObject> redNotice;

  // The red dot "Badge" (its Mark under it) under parent, bound to the channel.
  static UIBadge* Create(engine::Transform* parent, BadgeType type);

  void ForceUpdate();
  virtual void OnUpdateBadge(int count);
  virtual void Hide();
  virtual void Show();
  bool IsHidden() const { return _isHide; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  void SetChildrenActive(bool active);
  bool _isHide = false;
};
