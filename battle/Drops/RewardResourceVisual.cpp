/*
 * Moves a drop in two stages: a jump to a random landing point, then, after a short pause, a
 * flight to a panel, where it plays a sound, vibrates, runs the collect callback and ends the
 * animation. Tween callbacks link the stages, and each tests a handle to the visual first, because
 * the object may be gone by the time it runs.
 */
#include "battle/Drops/RewardResourceVisual.h"

#include "battle/GameServices/GameServices.h"
#include "core/Haptic/HapticController.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/device/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace {

// The world point under a panel of the battle's overlay.
engine::Vector3 UnderPanel(engine::Camera* camera, const engine::Handle<engine::RectTransform>& panel) {
  // Without a panel the target is (1, 1, 1), the same point FlyToPanel uses for other resources.
  if (!panel) return engine::Vector3::one();
  engine::Vector3 world = camera->ScreenToWorldPoint(panel->transform()->position());
  return {world.x, world.y, 0};
}

}  // namespace

void RewardResourceVisual::Init(engine::Vector2 spawnPosition, std::function<void()> onCollectResource, bool isDynamic,
                                ResourceID resourceID) {
  AnimatedVisual::Init(spawnPosition);
  engine::Vector2 start = spawnPosition;
  if (isDynamic) start.y += engine::Random::Range(-_dynamicPosRange, _dynamicPosRange);
  _initialPosition = {start.x, start.y, 0};
  if (_visualSpriteRenderer) {
    _visualSpriteRenderer->transform()->localEulerZ = 0;
    _visualSpriteRenderer->color.a = 1;
  }
  const float dx = engine::Random::Range(_offsetPosX - 1.5f, _offsetPosX);
  const float dy = engine::Random::Range(-_maxOffsetPosY, _maxOffsetPosY);
  // The minimum is added away from zero, so the drop never lands level with its start. With the
  // defaults, dy = 0.5 becomes 2 and dy = -0.5 becomes -2, for a vertical distance of 1.5 to 3.5.
  const engine::Vector3 landing{start.x - dx, start.y + dy + (dy > 0 ? _minOffsetPosY : -_minOffsetPosY), 0};
  engine::Handle<RewardResourceVisual> self = this;
  engine::TweenJump(transform(), landing, _jumpHeight, 1, _jumpDuration)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self, resourceID, onCollectResource] {
        if (!self) return;
        auto pause = engine::Sequence::Create();
        pause.AppendInterval(0.1f).AppendCallback([self, resourceID, onCollectResource] {
          if (self) self->FlyToPanel(resourceID, onCollectResource);
        });
        // The pause runs on unscaled time, so slowing or stopping game time does not stretch it,
        // and the link ties it to the object's life.
        pause.SetUnscaledTime().SetLink(self->gameObject());
      });
}

void RewardResourceVisual::FlyToPanel(ResourceID resourceID, std::function<void()> onCollectResource) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const auto& services = GameServices::Instance();
  engine::Vector3 target = engine::Vector3::one();
  if (resourceID == ResourceID::Food) target = UnderPanel(camera, services.foodPanelRect);
  if (resourceID == ResourceID::CoinInGame) target = UnderPanel(camera, services.coinPanelRect);
  engine::Handle<RewardResourceVisual> self = this;
  engine::TweenMove(transform(), target, 1.0f).SetEase(engine::Ease::InQuart).OnComplete([self, onCollectResource] {
    if (!self) return;
    SoundManager::Instance()->Play(SoundName::COLLECT, false);
    HapticController::Instance()->VibrateOneLight();
    // The callback runs on arrival, before the visual finishes.
    if (onCollectResource) onCollectResource();
    self->OnCompletedAnimation();
  });
}

void RewardResourceVisual::OnDisable() {
  if (_trailRenderer) _trailRenderer->gameObject()->SetActive(false);
}
