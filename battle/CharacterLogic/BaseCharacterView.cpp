/*
 * Drives a unit's skeleton animation, material and scale, and turns animation events into
 * callbacks for the controller. A death runs as a chain: the dead animation completes, the
 * dissolve starts, and its end fires DeadCompleteEvent. Freeze and stun share one saved animation
 * speed and a set of cause bits, so the clock restarts when the last cause ends. The object is
 * pooled, so OnDisable drops callbacks and tweens, and InitView restores the look before the next
 * life.
 */
#include "battle/CharacterLogic/BaseCharacterView.h"

#include "battle/GameServices/GameServices.h"
#include "battle/HealthBar/HealthBarView.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Extensions/TransformExtensions.h"
#include "core/Utilities/GlobalFunction.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/RectTransform.h"

// Runs before any resizing, so originalScale and anchorHubY hold the created values that later
// sizes are computed from. Shadow, renderer and custom materials are looked up only where they are
// not already assigned.
void BaseCharacterView::Awake() {
  if (skeletonAnimation && skeletonAnimation->animationState()) {
    listenedState = skeletonAnimation->animationState();
    // The listeners are registered under this as owner, which lets OnDestroy remove them together
    // without keeping the lambdas.
    listenedState->onEvent.AddListener([this](engine::TrackEntry&, const engine::SkeletonEvent& e) { HandleEvent(e); },
                                       this);
    listenedState->onComplete.AddListener([this](engine::TrackEntry& entry) { HandleComplete(entry); }, this);
  }
  if (!shadow) shadow = TransformExtensions::FindChildTransform(transform(), "Shadow");
  if (skeletonAnimation) {
    if (!meshRenderer) meshRenderer = skeletonAnimation->gameObject()->GetComponent<engine::MeshRenderer>();
    if (!customMaterials)
      customMaterials = skeletonAnimation->gameObject()->GetComponent<engine::SkeletonCustomMaterials>();
  }
  if (modelRenderer) originalScale = modelRenderer->transform()->localScale;
  if (anchorHub) anchorHubY = anchorHub->localPosition.y;
}

void BaseCharacterView::OnDestroy() {
  if (listenedState) {
    listenedState->onEvent.RemoveListenersOf(this);
    listenedState->onComplete.RemoveListenersOf(this);
  }
}

// Back to the pool: nothing of this life may reach the next one.
void BaseCharacterView::OnDisable() {
  AttackTriggerEvent = nullptr;
  AttackCompleteEvent = nullptr;
  DeadCompleteEvent = nullptr;
  AppearCompleteEvent = nullptr;
  // A dissolve still running would otherwise go on changing the material and fire its completion
  // in the next life.
  dissolveTween.Kill();
  // The speed must be restored before pausedBy is cleared; otherwise a unit returned while frozen
  // would come back with its clock at 0.
  if (pausedBy && skeletonAnimation) skeletonAnimation->timeScale = timeScaleOnPause;
  pausedBy = 0;
}

// The appear animation is optional, while shadow, dissolve and gray scale are reset in either
// case, because PlayAnimOnDead and FadeOut leave them changed.
void BaseCharacterView::InitView(bool /*isBuff*/, bool hasAppearAnimation) {
  if (hasAppearAnimation && skeletonAnimation && skeletonAnimation->animationState()) {
    engine::AnimationState* state = skeletonAnimation->animationState();
    state->ClearTracks();
    skeletonAnimation->timeScale = 1;
    state->SetAnimation(0, animAppear, false);
    // A zero step followed by Apply poses the skeleton without letting time pass, so the change of
    // animation need not wait for the next frame.
    state->Update(0);
    state->Apply(skeletonAnimation->skeleton());
    skeletonAnimation->skeleton().SetToSetupPose();
  }
  if (shadow) shadow->gameObject()->SetActive(true);
  SetDissolve(0);
  GrayScaleOnDead(false);
}

void BaseCharacterView::ApplyModelSize(float factor) {
  if (!modelRenderer) return;
  // Always scales from originalScale, never from the current scale, so repeated calls do not
  // compound: two buffed lives both get 1.3, not 1.69.
  modelRenderer->transform()->localScale = originalScale * factor;
  modelRenderer->sortingOrder = ModelSortingOrder;
}

void BaseCharacterView::ApplyUnitSize(bool isBuff) {
  float factor = isBuff ? BuffScale : 1.0f;
  ApplyModelSize(factor);
  // An anchor created at height 2 moves to 2.6 under the buff. Its local x and z are set to 0.
  if (anchorHub) anchorHub->localPosition = engine::Vector3(0, anchorHubY * factor, 0);
}

void BaseCharacterView::HandleEvent(const engine::SkeletonEvent& e) {
  if (e.name == eventAttack && AttackTriggerEvent) AttackTriggerEvent();
}

// Matches by animation name. A subclass that plays another attack name through PlayAttackAnimation
// gets no AttackCompleteEvent from here and has to handle that name in its override.
void BaseCharacterView::HandleComplete(engine::TrackEntry& trackEntry) {
  const std::string& name = trackEntry.AnimationName();
  if (name == animAtk) {
    if (AttackCompleteEvent) AttackCompleteEvent();
  } else if (name == animDead) {
    FadeOut();
  } else if (name == animAppear) {
    if (AppearCompleteEvent) AppearCompleteEvent();
  }
}

void BaseCharacterView::PlayAnimOnRun() {
  GlobalFunction::PlaySkeletonAnimation(skeletonAnimation, animRun, 1, true, 0);
}

void BaseCharacterView::PlayAnimOnIdle() {
  GlobalFunction::PlaySkeletonAnimation(skeletonAnimation, animIdle, 1, true, 0);
}

void BaseCharacterView::PlayAnimOnAttack(float attackTime) { PlayAttackAnimation(animAtk, attackTime); }

// The speed is computed from the requested time before playback starts, so a changed attack
// interval takes effect at the next call, not during the running animation.
void BaseCharacterView::PlayAttackAnimation(const std::string& animation, float attackTime) {
  float timeScale = GlobalFunction::AnimTimeScale(skeletonAnimation, animation, attackTime, false);
  GlobalFunction::PlaySkeletonAnimation(skeletonAnimation, animation, timeScale, true, 0);
}

// Played once and not looped, since its completion is what starts FadeOut.
void BaseCharacterView::PlayAnimOnDead() {
  GrayScaleOnDead(true);
  if (shadow) shadow->gameObject()->SetActive(false);
  GlobalFunction::PlaySkeletonAnimation(skeletonAnimation, animDead, 1, false, 0);
}

std::optional<float> BaseCharacterView::DeadAnimationSeconds() const {
  // The live check comes before any member is read, as the skeleton object may already be
  // destroyed while this pointer is still set.
  if (!skeletonAnimation || !engine::Engine::IsLive(skeletonAnimation) || !skeletonAnimation->animationState() ||
      !skeletonAnimation->skeletonData())
    return std::nullopt;
  return skeletonAnimation->skeletonData()->AnimationDuration(animDead);
}

// Restarts from 0 if a dissolve is already running. The link ties the tween to the game object, so
// its callbacks do not outlive it.
void BaseCharacterView::FadeOut() {
  dissolveTween.Kill();
  dissolveTween = engine::TweenFloat(0, 1, DissolveSeconds, [this](float v) { SetDissolve(v); });
  dissolveTween.SetLink(gameObject()).OnComplete([this] {
    // The callback is read when the tween ends, so whatever is assigned by then is called, and
    // nothing if it was cleared.
    if (DeadCompleteEvent) DeadCompleteEvent();
  });
}

void BaseCharacterView::SetDissolve(float amount) {
  if (meshRenderer && meshRenderer->material) meshRenderer->material->SetFloat(DissolveProperty, amount);
}

engine::Task<> BaseCharacterView::ShowFlash() {
  if (!modelRenderer || !modelRenderer->material || !modelRenderer->material->HasProperty(BlackProperty)) co_return;
  SetMaterialColor(engine::Color::white());
  // The delay runs on scaled time, so it stretches when the game slows down. Destruction cancels
  // it, and the material is then not touched again.
  co_await engine::Delay(FlashMilliseconds, engine::DelayType::Scaled, GetCancellationTokenOnDestroy());
  SetMaterialColor(engine::Color::black());
}

void BaseCharacterView::HideFlash() { SetMaterialColor(engine::Color::black()); }

void BaseCharacterView::SetMaterialColor(engine::Color color) {
  if (modelRenderer && modelRenderer->material && modelRenderer->material->HasProperty(BlackProperty))
    modelRenderer->material->SetColor(BlackProperty, color);
}

void BaseCharacterView::GrayScaleOnDead(bool isGray) {
  if (customMaterials) customMaterials->SetEnabled(isGray);
}

void BaseCharacterView::UpdateFreezeBehaviour(bool isAlive, bool isFreeze) {
  UpdatePauseBehaviour(Freeze, isAlive, isFreeze);
}

void BaseCharacterView::UpdateStunBehaviour(bool isAlive, bool isStun) { UpdatePauseBehaviour(Stun, isAlive, isStun); }

// Called every frame while the state lasts, so it must be repeatable. With speed 1.5, a freeze
// saves 1.5 and sets 0; a stun on top finds 0, saves nothing and adds its bit. When the freeze
// ends the stun bit remains and the clock stays at 0; when the stun ends too, 1.5 returns.
void BaseCharacterView::UpdatePauseBehaviour(PauseCause cause, bool isAlive, bool isPaused) {
  if (!skeletonAnimation) return;
  if (!isAlive) {
    // A dead unit always animates at normal speed, even if it died frozen.
    skeletonAnimation->timeScale = 1;
    pausedBy = 0;
    return;
  }
  if (isPaused) {
    // An animation started while paused (a frozen unit entering its attack) is held too, at its new speed.
    if (skeletonAnimation->timeScale > 0) {
      timeScaleOnPause = skeletonAnimation->timeScale;
      skeletonAnimation->timeScale = 0;
    }
    pausedBy |= cause;
  } else if (pausedBy & cause) {
    pausedBy &= ~cause;
    if (!pausedBy) skeletonAnimation->timeScale = timeScaleOnPause;
  }
}

engine::Task<> BaseCharacterView::ShowHealthBar(BaseCharacterController* controller) {
  engine::GameObject* bar = nullptr;
  try {
    bar = co_await PoolManager::Instance()->Get(HealthBarView::PoolKey, GetCancellationTokenOnDestroy(), true);
  } catch (const engine::OperationCanceled&) {
    // Cancellation means this view is being destroyed, so it is passed on to end the waiting
    // caller too; other failures are logged and the caller continues.
    throw;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Health bar not shown: ") + e.what());
    co_return;
  }
  engine::RectTransform* panel = GameServices::Instance().parentPanel.Get();
  // Without a panel the bar is left without a parent.
  bar->transform()->SetParent(panel ? panel->transform() : nullptr, true);
  if (auto* view = bar->GetComponent<HealthBarView>()) view->Init(anchorHub, controller, false);
}

engine::Vector3 BaseCharacterView::HitTargetPosition() const {
  return hitTargetAnchor ? hitTargetAnchor->position() : transform()->position();
}
