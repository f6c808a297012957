#include "battle/HealthBar/WhiteFill.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/ValueTweens.h"

namespace {
constexpr float kDrainSeconds = 0.5f;
}

float HpShare(const BaseCharacterController& owner) {
  if (owner.MaxHp <= 0) return 0;
  return engine::math::Clamp01(owner.CurrentHp / owner.MaxHp);
}

engine::Sequence TrailWhiteFill(engine::Image& whiteHp, float fill, std::function<void()> drained) {
  if (fill >= whiteHp.fillAmount()) {
    // Nothing to drain: an empty sequence would only complete on the next frame, so none is made. Every bar
    // refreshes on every hit of the fight, and most of them have not changed.
    whiteHp.SetFillAmount(fill);
    return {};
  }
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.SetLink(whiteHp.gameObject());
  engine::Image* white = &whiteHp;
  sequence.Append(
      engine::TweenFloat(whiteHp.fillAmount(), fill, kDrainSeconds, [white](float v) { white->SetFillAmount(v); }));
  if (drained) sequence.AppendCallback(std::move(drained));
  return sequence;
}
