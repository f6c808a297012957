/*
 * Runs the home screen's entry to the lucky wheel. Two separate questions are answered:
 * SetVisibility decides whether the button may be seen yet, and ReloadButton decides what its
 * label and badge say. Start asks both, and so does CheckState on a return to the lobby, while
 * wheel updates and device pauses only refresh the label and badge. The two waits are separate as
 * well: activation governs the wait for the first showing, countdown the wait for the next ad
 * spin.
 */
#include "popups/LuckyWheel/LuckyWheelButton.h"

#include <optional>

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/Awaitables.h"
#include "rules/Common/BadgeRules.h"

namespace {

std::string SpinLabel() { return LocalizationUtils::GetGeneralLocalized("spin_wheel_button"); }

}  // namespace

LuckyWheelButton* LuckyWheelButton::Build(engine::Transform* parent) {
  engine::Button* button = AddButton(parent, "LuckyWheelButton");
  engine::GameObject* object = button->gameObject();
  auto* view = object->AddComponent<LuckyWheelButton>();
  view->luckWheelButton = button;
  view->canvasGroup = object->AddComponent<engine::CanvasGroup>();
  view->spinText = AddWidget<engine::Text>(object->transform(), "SpinText");
  view->badge = UIBadge::Create(object->transform(), BadgeType::LuckyWheel);
  return view;
}

// The first callback writes the remaining time into the label, the second restores the spin label
// and lights the badge when the time is up. Neither touches the spin counts; the wheel popup's own
// countdown adds the ad spin.
LuckyWheelButton::LuckyWheelButton()
    : countdown(
          [this](std::int64_t seconds) {
            if (spinText) spinText->text = TimeConstant::FormatTimeFull(seconds);
          },
          [this] {
            if (spinText) spinText->text = SpinLabel();
            PostBadgeFlag(BadgeType::LuckyWheel, true);
          }) {}

void LuckyWheelButton::Awake() {
  NotificationCenter& hub = NotificationCenter::Instance();
  hub.Add(NT::UpdateLuckyWheelUI, this, &LuckyWheelButton::ReloadButton);
  hub.Add(NT::UpdateDevicePause, this, &LuckyWheelButton::ReloadButton);
  hub.Add(NT::GameStateChanged, this, &LuckyWheelButton::CheckState);
  if (luckWheelButton) luckWheelButton->onClick.AddListener([this] { OnClick(); }, this);
}

void LuckyWheelButton::Start() {
  SetVisibility();
  ReloadButton();
}

void LuckyWheelButton::OnDestroy() {
  // Ends a running wait for activation before the notifications added in Awake are removed.
  activation.Cancel();
  NotificationCenter& hub = NotificationCenter::Instance();
  hub.Remove(NT::UpdateLuckyWheelUI, this, &LuckyWheelButton::ReloadButton);
  hub.Remove(NT::UpdateDevicePause, this, &LuckyWheelButton::ReloadButton);
  hub.Remove(NT::GameStateChanged, this, &LuckyWheelButton::CheckState);
}

// Works through the canvas group and leaves the object active, so the label can still be updated
// while hidden. IsShownToPlayer reads the alpha set here.
void LuckyWheelButton::SetShown(bool shown) {
  if (!canvasGroup) return;
  canvasGroup->alpha = shown ? 1.0f : 0.0f;
  canvasGroup->interactable = shown;
}

void LuckyWheelButton::SetVisibility() {
  SetShown(false);
  // Ends the count of an earlier call, so repeated returns to the lobby do not leave several
  // counts running. The new source is linked to the destroy token and so also ends with the
  // object.
  activation.Cancel();
  activation = engine::CancellationSource::CreateLinked(GetCancellationTokenOnDestroy(), {});
  const UserInfo& user = Player::CurrentUser();
  if (user.CanActiveLuckyWheelButton()) {
    SetShown(true);
    return;
  }
  // The wait runs from the creation of the record, not from this call. With a wait of 21600
  // seconds and a record 7200 seconds old, 14400 remain.
  const std::int64_t remaining = TimeConstant::TotalSecond(user.Tracking.CreatedTime) +
                                 Constants::LUCKY_WHEEL_CD_SECONDS - TimeManager::NowInSeconds();
  CountToActivation(remaining, activation.Token()).Forget();
}

// Counts real seconds (the game's speed does not shorten the wait); a button shown meanwhile ends the wait.
engine::Task<void> LuckyWheelButton::CountToActivation(std::int64_t remaining, engine::CancellationToken token) {
  // A remaining time of zero or less skips the loop and shows the button at once; 3 takes three
  // delays of one second.
  while (remaining > 0 && !IsShownToPlayer()) {
    remaining -= 1;
    co_await engine::Delay(1000, engine::DelayType::Real, token);
  }
  SetShown(true);
}

void LuckyWheelButton::ReloadButton() {
  const std::optional<LuckyWheelData>& wheel = Player::CurrentUser().luckyWheelData;
  // A record without wheel data is treated as one with default values.
  const LuckyWheelData spins = wheel.value_or(LuckyWheelData());
  // Free spins come first, then ad spins; only when both are used up does the label turn into a
  // countdown.
  if (spins.freeSpinNumber > 0) {
    PostBadgeFlag(BadgeType::LuckyWheel, true);
    if (spinText) spinText->text = SpinLabel();
    return;
  }
  PostBadgeFlag(BadgeType::LuckyWheel, spins.adsSpinNumber > 0);
  if (spins.adsSpinNumber > 0) {
    if (spinText) spinText->text = SpinLabel();
    return;
  }
  // adsNextStamp holds the moment the last ad spin was used, and the wait is added here. Used at
  // 1000 with a wait of 21600, it leaves 18000 seconds at 4600.
  countdown.UpdateCountDownUI(spins.adsNextStamp + Constants::LUCKY_WHEEL_CD_SECONDS - TimeManager::NowInSeconds(),
                              GetCancellationTokenOnDestroy());
}

void LuckyWheelButton::CheckState() {
  // Other game states leave the button as it is; it is evaluated again on the return to the lobby.
  if (GameServices::Instance().gameState() != GameState::Lobby) return;
  SetVisibility();
  ReloadButton();
}

void LuckyWheelButton::OnClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (engine::SceneManager* scenes = engine::SceneManager::Instance())
    scenes->ShowPopup(std::string(SceneName::LuckyWheelPopup));
  Player::CurrentUser().Tutorial.Complete(SoftTutorialType::LuckyWheel);
}
