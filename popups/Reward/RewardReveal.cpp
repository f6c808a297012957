#include "popups/Reward/RewardReveal.h"

#include "engine/tween/TransformTweens.h"

void RewardReveal::Start(engine::Controller& popup) {
  sequence.Kill();
  popup.SetCloseControlsActive(false);
  sequence = engine::Sequence::Create();
  sequence.SetLink(popup.gameObject());
  // Set before any item: a reveal of nothing still lets the player close it.
  engine::Handle<engine::Controller> owner(&popup);
  sequence.OnComplete([owner] {
    if (owner) owner->SetCloseControlsActive(true);
  });
}

void RewardReveal::Add(engine::Transform& item) {
  item.localScale = engine::Vector3::zero();
  sequence.Append(engine::TweenScale(&item, 1.0f, ItemSeconds).SetEase(engine::Ease::InOutSine));
}
