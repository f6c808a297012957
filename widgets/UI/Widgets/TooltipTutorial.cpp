/*
 * Builds a tutorial tip and runs its showing: OnEnable checks the battle count, starts the fade-in
 * and launches a task that later fades the tip out and hides it.
 */
#include "widgets/UI/Widgets/TooltipTutorial.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

TooltipTutorial* TooltipTutorial::Build(engine::Transform* parent, const std::string& textKey) {
  auto* tip = AddWidget<engine::Image>(parent, "TooltipTutorial");
  // Picture, text and group are each kept from catching taps meant for the controls underneath.
  tip->raycastTarget = false;
  auto* text = AddWidget<engine::Text>(tip->transform(), "Text");
  text->text = LocalizationUtils::GetGeneralLocalized(textKey);
  text->raycastTarget = false;
  auto* tooltip = tip->gameObject()->AddComponent<TooltipTutorial>();
  tooltip->canvasGroup = tip->gameObject()->AddComponent<engine::CanvasGroup>();
  tooltip->canvasGroup->blocksRaycasts = false;
  return tooltip;
}

void TooltipTutorial::OnEnable() {
  if (Player::CurrentUser().BattleCount != 1) {
    // Leaves before BeginShowing, so no fade task is started for a tip that must not appear.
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
  // The fade does not take the token, so it is checked afterwards: if the tip was hidden and shown
  // again during that second, this older run must not hide the new showing.
  if (!token.IsCancellationRequested()) gameObject()->SetActive(false);
}
