#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/Data/ResourceData.h"
#include "core/UI/RewardVisual/RewardVisualCollectItem.h"
#include "core/Utilities/Singleton/MonoSingleton.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

// Where icons of one resource land, usually its counter's icon.
struct TargetTransformVisualCollect {
  ResourceID type{};
  engine::Handle<engine::Transform> point;
  bool operator==(const TargetTransformVisualCollect&) const = default;
};

// The overlay that flies up to ten resource icons from a screen point to the counter of that resource. The first
// icon to land tells the counter, through "UpdateResource", to count up from the balance before the reward. It
// only animates: the caller changes the balance. Its tweens run on real time.
class ResourceVisualDisplayer : public MonoSingleton<ResourceVisualDisplayer> {
 public:
  static constexpr int PoolSize = 40;

  // The icon's template; an image with the icon component when not set before the overlay is created.
  std::shared_ptr<const engine::ObjectTemplate> _animatedResourceTemplate;
  int _maxNumbersResourcePool = PoolSize;
  float _minAnimDuration = 0.6f;  // bounds of each icon's flight, seconds
  float _maxAnimDuration = 1.2f;
  std::vector<TargetTransformVisualCollect> _listTargetPoint;
  engine::Ease _easeType = engine::Ease::InSine;

  // callbackValue is the balance before the reward; a negative value means the counter is not told.
  void ShowVisualResources(const ResourceData& resourceData, engine::Vector3 collectedResourcePosition,
                           float spreadValue, std::int64_t callbackValue);
  void ShowVisualResources(const std::vector<ResourceData>& resourceDatas, engine::Vector3 collectedResourcePosition,
                           float spreadValue);
  void AddTargetPointResource(const TargetTransformVisualCollect& target);
  void RemoveTargetPointResource(const TargetTransformVisualCollect& target);

  int IdleIcons() const { return static_cast<int>(_resourcesQueue.size()); }

 protected:
  void Awake() override;
  bool WantsUpdate() const override { return false; }

 private:
  void Animate(const ResourceData& resourceData, engine::Vector3 collectedResourcePosition, float spreadValue,
               std::int64_t callbackValue);
  void Fly(RewardVisualCollectItem* icon, engine::Vector3 landing, float duration, const ResourceData& reward,
           std::shared_ptr<bool> notified, std::int64_t callbackValue);

  std::deque<engine::Handle<RewardVisualCollectItem>> _resourcesQueue;
  engine::Vector3 _originalScale = engine::Vector3::one();
};
