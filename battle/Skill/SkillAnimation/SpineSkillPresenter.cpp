/*
 * Ties a skill animation to the cast that uses it. The animation's events reach HandleEvent, which
 * runs the cast's callback, while its completion or the end of the battle leads to ReturnToPool.
 * The listeners last from Awake to OnDestroy, across all uses of the object; OnEnable resets what
 * belongs to a single use.
 */
#include "battle/Skill/SkillAnimation/SpineSkillPresenter.h"

#include "battle/GameServices/GameServices.h"
#include "core/Pool/PoolManager.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Notification/NotificationCenter.h"

void SpineSkillPresenter::SetStartDamagingEvent(engine::GameObject* skillObject, std::function<void()> callback) {
  if (auto* presenter = skillObject->GetComponent<SpineSkillPresenter>())
    presenter->StartDamagingEvent = std::move(callback);
}

void SpineSkillPresenter::Awake() {
  if (skeletonAnimation && skeletonAnimation->animationState()) {
    listenedState = skeletonAnimation->animationState();
    listenedState->onEvent.AddListener(
        [this](engine::TrackEntry& entry, const engine::SkeletonEvent& e) { HandleEvent(entry, e); }, this);
    listenedState->onComplete.AddListener([this](engine::TrackEntry& entry) { HandleComplete(entry); }, this);
  }
  NotificationCenter::Instance().Add(NT::GameStateChanged, this, &SpineSkillPresenter::GameStateChange);
}

void SpineSkillPresenter::OnDestroy() {
  if (listenedState) {
    listenedState->onEvent.RemoveListenersOf(this);
    listenedState->onComplete.RemoveListenersOf(this);
  }
  NotificationCenter::Instance().Remove(NT::GameStateChanged, this, &SpineSkillPresenter::GameStateChange);
}

void SpineSkillPresenter::OnEnable() {
  _isInPool = false;
  // A cast must therefore set its callback after the object has been enabled; one set earlier is
  // lost.
  StartDamagingEvent = nullptr;
  if (mainView) mainView->SetActive(false);
}

void SpineSkillPresenter::Update() {
  // Waiting for an update keeps the figure from being shown where the previous cast left it.
  if (!_isInPool && mainView) mainView->SetActive(true);
}

void SpineSkillPresenter::HandleEvent(engine::TrackEntry&, const engine::SkeletonEvent& e) {
  if (e.name == eventStartDamaging && StartDamagingEvent) StartDamagingEvent();
}

void SpineSkillPresenter::HandleComplete(engine::TrackEntry& entry) {
  if (entry.AnimationName() == spineAnimation) ReturnToPool();
}

void SpineSkillPresenter::GameStateChange() {
  if (GameServices::Instance().gameState() == GameState::EndGame) ReturnToPool();
}

void SpineSkillPresenter::ReturnToPool() {
  // Two ways back (the end of the animation, the end of the battle); the object goes back once.
  if (_isInPool) return;
  // Set before the object is handed back, so a call that arrives during Remove returns at the
  // check above.
  _isInPool = true;
  PoolManager::Instance()->Remove(gameObject());
}
