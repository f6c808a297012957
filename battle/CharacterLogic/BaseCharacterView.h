#pragma once
#include <functional>
#include <optional>
#include <string>

#include "battle/CharacterLogic/ViewItem.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCustomMaterials.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

class BaseCharacterController;

// The view of every unit, hero, boss and base: plays what the behaviour states decide and reports back through
// the four callbacks. One view serves every life of its pooled object; InitView brings it back to the whole,
// normally coloured, correctly sized state.
class BaseCharacterView : public ViewItem {
 public:
  static constexpr const char* BlackProperty = "_Black";
  static constexpr const char* DissolveProperty = "_DissolveAmount";
  static constexpr float BuffScale = 1.3f;
  static constexpr int ModelSortingOrder = 4;
  static constexpr int FlashMilliseconds = 100;
  static constexpr float DissolveSeconds = 2;

  engine::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string animRun, animAtk, animIdle, animAppear, animDead;
  std::string eventAttack;

  std::function<void()> AttackTriggerEvent;
  std::function<void()> AttackCompleteEvent;
  std::function<void()> DeadCompleteEvent;
  std::function<void()> AppearCompleteEvent;

  engine::Transform* shadow = nullptr;           // else the first descendant named "Shadow"
  engine::Transform* anchorHub = nullptr;        // the health bar follows it
  engine::Transform* hitTargetAnchor = nullptr;  // projectiles and hit effects aim at it; may be empty
  float anchorHubY = 0;
  engine::Vector3 originalScale = engine::Vector3::one();
  engine::MeshRenderer* meshRenderer = nullptr;  // else the one on the skeleton's object
  engine::SkeletonCustomMaterials* customMaterials = nullptr;
  // The speed the animation had when a freeze or a stun stopped it; one value for both, so it comes back after both.
  float timeScaleOnPause = 0;

  virtual void InitView(bool isBuff, bool hasAppearAnimation);
  virtual void HandleComplete(engine::TrackEntry& trackEntry);
  virtual void PlayAnimOnRun();
  virtual void PlayAnimOnAttack(float attackTime);
  virtual void PlayAnimOnIdle();
  virtual void PlayAnimOnDead();
  // The length of the dead animation when this figure can play it (a live skeleton that has it); none otherwise.
  std::optional<float> DeadAnimationSeconds() const;

  // White for 100 ms when the model's material can flash; otherwise completes at once.
  engine::Task<> ShowFlash();
  void HideFlash();
  void UpdateFreezeBehaviour(bool isAlive, bool isFreeze);
  void UpdateStunBehaviour(bool isAlive, bool isStun);
  // The bar over a unit, from its first hit on; a bar that cannot be had is logged, never fatal.
  engine::Task<> ShowHealthBar(BaseCharacterController* controller);
  void GrayScaleOnDead(bool isGray);
  void SetMaterialColor(engine::Color color);
  void FadeOut();

  // The point effects and projectiles aim at: the hit anchor, else the object itself.
  engine::Vector3 HitTargetPosition() const;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Plays `animation` looped, fitted into the attack interval.
  void PlayAttackAnimation(const std::string& animation, float attackTime);
  // The model at `factor` times its created size, drawn over the field.
  void ApplyModelSize(float factor);
  // The unit views' size: the model and the health bar anchor grow by the buff factor.
  void ApplyUnitSize(bool isBuff);
  void SetDissolve(float amount);

 private:
  enum PauseCause { Freeze = 1, Stun = 2 };
  void UpdatePauseBehaviour(PauseCause cause, bool isAlive, bool isPaused);
  void HandleEvent(const engine::SkeletonEvent& e);

  int pausedBy = 0;  // PauseCause bits now holding the animation clock
  engine::Tween dissolveTween;
  engine::AnimationState* listenedState = nullptr;
};
