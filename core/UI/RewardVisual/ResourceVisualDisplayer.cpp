/*
 * Flies pooled icons from a screen point to a registered target in two chained tweens. Awake fills
 * the queue with inactive icons; Animate takes some out, places them around the start point and
 * scales them up, and each finished scale tween calls Fly. When a flight ends, the icon is
 * deactivated and queued again, and the first landing of the burst may post the counter update. An
 * icon is therefore either idle in _resourcesQueue or held by its running tween.
 */
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"

#include <algorithm>

#include "core/UI/Sprites/SpriteHelper.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/device/Camera.h"
#include "engine/device/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {

std::shared_ptr<const engine::ObjectTemplate> DefaultIconTemplate() {
  return std::make_shared<engine::ObjectTemplate>("reward_visual_collect_item", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* item = root.AddComponent<RewardVisualCollectItem>();
    item->_iconImage = root.AddComponent<engine::Image>();
  });
}

}  // namespace

void ResourceVisualDisplayer::Awake() {
  MonoSingleton::Awake();
  if (!_animatedResourceTemplate) _animatedResourceTemplate = DefaultIconTemplate();
  _maxNumbersResourcePool = PoolSize;
  for (int i = 0; i < _maxNumbersResourcePool; ++i) {
    engine::GameObject* copy = _animatedResourceTemplate->Instantiate(transform());
    // The template's scale is remembered here because Animate sets an icon's scale to zero before
    // growing it back to this value.
    if (i == 0) _originalScale = copy->transform()->localScale;
    copy->SetActive(false);
    _resourcesQueue.emplace_back(copy->GetComponent<RewardVisualCollectItem>());
  }
}

void ResourceVisualDisplayer::AddTargetPointResource(const TargetTransformVisualCollect& target) {
  // Type and point are both compared, so one resource may have several points, while an exact
  // repeat is ignored.
  if (std::find(_listTargetPoint.begin(), _listTargetPoint.end(), target) == _listTargetPoint.end())
    _listTargetPoint.push_back(target);
}

void ResourceVisualDisplayer::RemoveTargetPointResource(const TargetTransformVisualCollect& target) {
  std::erase(_listTargetPoint, target);
}

void ResourceVisualDisplayer::ShowVisualResources(const ResourceData& resourceData,
                                                  engine::Vector3 collectedResourcePosition, float spreadValue,
                                                  std::int64_t callbackValue) {
  Animate(resourceData, collectedResourcePosition, spreadValue, callbackValue);
}

void ResourceVisualDisplayer::ShowVisualResources(const std::vector<ResourceData>& resourceDatas,
                                                  engine::Vector3 collectedResourcePosition, float spreadValue) {
  for (const auto& reward : resourceDatas) Animate(reward, collectedResourcePosition, spreadValue, 0);
}

void ResourceVisualDisplayer::Animate(const ResourceData& resourceData, engine::Vector3 collectedResourcePosition,
                                      float spreadValue, std::int64_t callbackValue) {
  const TargetTransformVisualCollect* target = nullptr;
  // The loop does not stop at a match, so the point added last for a type wins. A type without a
  // point of its own falls back to the first entry in the list.
  for (const auto& candidate : _listTargetPoint)
    if (candidate.type == resourceData.resourceType) target = &candidate;
  if (!target && !_listTargetPoint.empty()) target = &_listTargetPoint.front();
  if (!target || !target->point) {
    engine::Debug::LogWarning("No counter to fly reward icons to");
    return;
  }
  // The target position is read once, so a counter that moves during the flight is not followed.
  const engine::Vector3 targetPosition = target->point->position();
  const engine::Vector3 landing{targetPosition.x, targetPosition.y, 0};
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Debug::Log("Camera null");
    return;
  }
  // The whole 64-bit amount decides the count, so rewards of 2^32 and more still fly icons.
  if (resourceData.value <= 0) return;
  // One icon stands for one unit up to the cap: a value of 3 flies three icons. The minimum is
  // taken in 64 bits before the cast, so a huge value cannot wrap.
  const int count = static_cast<int>(std::min<std::int64_t>(resourceData.value, Constants::MAX_RESOURCE_VISUAL));

  engine::Vector3 viewport = camera->ScreenToViewportPoint(collectedResourcePosition);
  const auto& p = collectedResourcePosition;
  // A position of practically (0, 0, 0) counts as not given, and the icons then start around the
  // middle of the screen.
  if (p.x * p.x + p.y * p.y + p.z * p.z < 1e-10f) viewport = {0.5f, 0.5f, 0};
  const auto& screen = engine::Screen::Current();
  const engine::Sprite sprite =
      SpriteHelper::LoadSprite("Sprites/" + std::to_string(static_cast<int>(resourceData.resourceType)));
  // Shared by all icons of this call, so that one landing at most posts the update.
  auto notified = std::make_shared<bool>(false);

  for (int i = 0; i < count; ++i) {
    RewardVisualCollectItem* icon = nullptr;
    // Handles whose icon has been destroyed are dropped on the way to a live one.
    while (!icon && !_resourcesQueue.empty()) {
      icon = _resourcesQueue.front().Get();
      _resourcesQueue.pop_front();
    }
    // With the pool empty, the burst simply shows fewer icons; no new ones are made.
    if (!icon) continue;
    icon->SetSpriteIcon(sprite);
    engine::Transform* t = icon->transform();
    t->localScale = engine::Vector3::zero();
    icon->gameObject()->SetActive(true);
    // The spread is a fraction of the screen, and a third as large vertically. From the centre
    // with spreadValue 0.3, x falls between 0.2 and 0.8 and y between 0.4 and 0.6, which on a
    // screen 1000 wide puts x between 200 and 800.
    float x = engine::math::Clamp01(viewport.x + engine::Random::Range(-spreadValue, spreadValue));
    float y = engine::math::Clamp01(viewport.y + engine::Random::Range(-spreadValue / 3, spreadValue / 3));
    t->SetPosition({x * static_cast<float>(screen.width), y * static_cast<float>(screen.height), 0});
    // Flight time and start delay are drawn per icon, so the icons of a burst do not move as one.
    const float duration = engine::Random::Range(_minAnimDuration, _maxAnimDuration);
    const float delay = engine::Random::Range(0.0f, 0.35f);
    // The tween may finish after the overlay or the icon is gone, so its callback holds handles
    // and checks both.
    engine::Handle<ResourceVisualDisplayer> self = this;
    engine::Handle<RewardVisualCollectItem> handle = icon;
    engine::TweenScale(t, _originalScale, 0.3f)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetUnscaledTime()
        .OnComplete([self, handle, landing, duration, resourceData, notified, callbackValue] {
          if (self && handle) self->Fly(handle.Get(), landing, duration, resourceData, notified, callbackValue);
        });
  }
}

void ResourceVisualDisplayer::Fly(RewardVisualCollectItem* icon, engine::Vector3 landing, float duration,
                                  const ResourceData& reward, std::shared_ptr<bool> notified,
                                  std::int64_t callbackValue) {
  engine::Handle<ResourceVisualDisplayer> self = this;
  engine::Handle<RewardVisualCollectItem> handle = icon;
  engine::TweenMove(icon->transform(), landing, duration)
      .SetEase(_easeType)
      .SetUnscaledTime()
      .OnComplete([self, handle, reward, notified, callbackValue] {
        if (!self || !handle) return;
        handle->gameObject()->SetActive(false);
        SoundManager::Instance()->Play(SoundName::COLLECT, false);
        // The icon is back in the queue before the notification goes out, so it is idle again even
        // when the post is skipped.
        self->_resourcesQueue.emplace_back(handle);
        // Zero is a valid previous balance and is posted; a negative value alone suppresses the
        // message.
        if (*notified || callbackValue < 0) return;
        *notified = true;
        NotificationCenter::Instance().Post(
            NT::UpdateResource, Hashtable{{HashTableData::ResourceID, static_cast<int>(reward.resourceType)},
                                          {HashTableData::PreValue, callbackValue}});
      });
}
