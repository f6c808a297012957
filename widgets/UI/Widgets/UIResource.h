#pragma once
#include <cstdint>
#include <string>

#include "core/Data/ResourceID.h"
#include "core/Utilities/Notification/Hashtable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A balance counter. While shown it follows "UpdateResource" for its resource and counts up from the announced
// previous balance (small balances only, one count-up at a time); it can stay invisible until some battles were
// started.
class UIResource : public engine::Component {
 public:
  static constexpr std::int64_t MaxAnimatedValue = 9998;

  bool isUpdateResourceOnEnable = true;
  ResourceID type = ResourceID::Coin;
  engine::Handle<engine::Text> numLb;
  engine::Handle<engine::Image> icon;
  bool isAnim = false;
  float timeAnim = 0;
  int battleCountLock = 0;  // 0: no lock
  engine::Handle<engine::CanvasGroup> canvasGroup;

  // A counting counter named `name` under parent, with its Value text and Icon image.
  static UIResource* Build(engine::Transform* parent, const std::string& name, ResourceID type);

  // Reward icons of this resource that fly while registered land on the counter's icon.
  void SetFlyInTarget(bool registered) const;
  void UpdateUI(ResourceID id);
  void UpdateUI(ResourceID id, std::int64_t value);
  void UpdateLockUI();
  void UpdateResource(const Hashtable& table);

  std::int64_t PreValue() const { return _preValue; }
  bool PlayingAnim() const { return playingAnim; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  std::int64_t _preValue = 0;  // -1: no count-up start pending
  bool playingAnim = false;
};
