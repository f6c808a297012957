#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/UI/Toast/ToastVisualType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A short message over the screen that ends by itself. Each Init form places it at its anchor (the anchor becomes
// its parent), activates it on top of its siblings and starts its animation; Finishing runs the end action, then
// deactivates it.
class Toast : public engine::Component {
 public:
  std::string _colorGreen = "#ADC015";
  std::string _colorRed = "#FB2929";
  engine::Handle<engine::Text> _displayText;
  engine::Handle<engine::Image> _displayImage;
  engine::Handle<engine::Text> _displayNumberText;  // absent on text-only templates
  ToastVisualType _toastVisualType = ToastVisualType::Text;
  // How long the plain kinds stay on screen (real time) before they end.
  float displayDuration = 2.0f;
  std::function<void(Toast*)> EndToast;

  // Text form; does nothing on a Reward toast.
  virtual void Init(const std::string& toastText, engine::Transform* positionTransform,
                    std::function<void(Toast*)> endToastAction, const std::string& endText);
  // Text, amount and icon form (any kind).
  void Init(const std::string& toastText, const std::string& rewardValue, const engine::Sprite& spriteResource,
            engine::Transform* positionTransform, std::function<void(Toast*)> endToastAction);
  // Reward form; does nothing unless this is a Reward toast.
  void Init(const engine::Sprite& spriteResource, const std::string& nameResource, std::int64_t numberResource,
            engine::Transform* positionTransform, std::function<void(Toast*)> endToastAction);
  void Finishing();

 protected:
  bool WantsUpdate() const override { return false; }
  void Place(engine::Transform* positionTransform);
  void Finish(std::function<void(Toast*)> endToastAction);
  // The animation that ends in Finishing; the plain kinds hold for displayDuration.
  virtual void Animate();

  engine::Sequence _sequence;
};
