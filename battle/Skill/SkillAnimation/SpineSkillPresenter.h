#pragma once
#include <functional>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A skill's skeletal animation (freeze, meteor, morale). The template plays `spineAnimation` when the object is
// enabled; the presenter tells the skill when that animation reaches `eventStartDamaging` and hands the object back
// to the pool when it ends, or at once when the battle ends. Its visible part appears one frame after it was taken,
// once the skill has placed it.
class SpineSkillPresenter : public engine::Component {
 public:
  // Set on the template.
  engine::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string spineAnimation;
  std::string eventStartDamaging;
  engine::GameObject* mainView = nullptr;

  // The impact callback of the skill that took the object. Cleared whenever the object is taken from the pool, so
  // a reused object never fires a previous cast's callback.
  std::function<void()> StartDamagingEvent;

  // Hands the impact callback to the skill animation on `skillObject`; nothing when it carries no presenter.
  static void SetStartDamagingEvent(engine::GameObject* skillObject, std::function<void()> callback);

  void HandleEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);
  void HandleComplete(engine::TrackEntry& entry);
  void GameStateChange();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ReturnToPool();

  bool _isInPool = false;
  engine::AnimationState* listenedState = nullptr;
};
