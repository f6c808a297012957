/*
 * Shows a tutorial tooltip only while the player's battle count is exactly 1: it fades in, stays
 * for a real-time delay, fades out and switches its object off.
 */
#include "home/UI/Widgets/TooltipTutorial.h"

#include "core/Data/Player.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"

void TooltipTutorial::OnEnable() {
  if (Player::CurrentUser().BattleCount != 1) {
    gameObject()->SetActive(false);
    return;
  }
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    engine::TweenAlpha(canvasGroup.Get(), 1, FadeInSeconds).SetEase(engine::Ease::InSine);
  }
  FadeOutLater(BeginShowing()).Forget();
}

engine::Task<void> TooltipTutorial::FadeOutLater(engine::CancellationToken token) {
  co_await engine::Delay(ShownMs, engine::DelayType::Real, token);
  if (canvasGroup)
    co_await engine::TweenAlpha(canvasGroup.Get(), 0, FadeOutSeconds).SetEase(engine::Ease::InSine).AwaitCompletion();
  // Reached after the fade has ended. A showing whose token was cancelled leaves the object's
  // active state alone.
  if (!token.IsCancellationRequested()) gameObject()->SetActive(false);
}
