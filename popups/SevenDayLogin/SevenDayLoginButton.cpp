/*
 * Drives the login button from the player's counters. Battles played and rewards taken decide
 * whether it is visible; whether a reward is due decides between the light and a running
 * countdown. Enabling the object, a game state change, the login-UI notification and the
 * device-pause notification all lead to Reload, which stops any running count and starts a fresh
 * one if needed. When the count ends, its callback runs SetVisibility and Reload again, so the
 * button moves on to the new day by itself.
 */
#include "popups/SevenDayLogin/SevenDayLoginButton.h"

#include <string>

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "popups/SevenDayLogin/SevenDayLoginPopup.h"
#include "rules/Common/BadgeRules.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/SevenDayLoginConfig.h"

SevenDayLoginButton* SevenDayLoginButton::Build(engine::Transform* parent) {
  engine::Button* button = AddButton(parent, "SevenDayLoginButton");
  engine::GameObject* object = button->gameObject();
  auto* view = object->AddComponent<SevenDayLoginButton>();
  view->sevenDayLoginButton = button;
  view->canvasGroup = object->AddComponent<engine::CanvasGroup>();
  view->goLight = AddWidget<engine::Image>(object->transform(), "Light")->gameObject();
  view->goTime = engine::GameObject::Create("Time", object->transform());
  view->txtTime = AddWidget<engine::Text>(view->goTime->transform(), "TimeText");
  view->badge = UIBadge::Create(object->transform(), BadgeType::SevenDayLogin);
  return view;
}

// Both callbacks capture this. The second runs after the count has shown 0: Reload then reads the
// new date and either lights the button or starts the next count.
SevenDayLoginButton::SevenDayLoginButton()
    : countdown(
          [this](std::int64_t seconds) {
            if (txtTime) txtTime->text = TimeConstant::FormatTimeFull(seconds);
          },
          [this] {
            SetVisibility();
            Reload();
          }) {}

void SevenDayLoginButton::Awake() {
  NotificationCenter& hub = NotificationCenter::Instance();
  hub.Add(NT::GameStateChanged, this, &SevenDayLoginButton::CheckState);
  hub.Add(NT::UpdateSevenDayLoginUI, this, &SevenDayLoginButton::CheckState);
  // Device pause goes straight to Reload, without CheckState's lobby test. The count runs on game
  // time, so the seconds left have to be worked out from the clock again.
  hub.Add(NT::UpdateDevicePause, this, &SevenDayLoginButton::Reload);
  if (sevenDayLoginButton) sevenDayLoginButton->onClick.AddListener([this] { OnClick(); }, this);
}

void SevenDayLoginButton::OnEnable() {
  SetVisibility();
  Reload();
}

// No count runs while the object is disabled; OnEnable starts one from the current time.
void SevenDayLoginButton::OnDisable() { countdown.Stop(); }

void SevenDayLoginButton::OnDestroy() {
  // Mirrors the three Add calls in Awake. A registration added there needs its Remove here, or the
  // hub is left with an entry for a destroyed component.
  NotificationCenter& hub = NotificationCenter::Instance();
  hub.Remove(NT::GameStateChanged, this, &SevenDayLoginButton::CheckState);
  hub.Remove(NT::UpdateSevenDayLoginUI, this, &SevenDayLoginButton::CheckState);
  hub.Remove(NT::UpdateDevicePause, this, &SevenDayLoginButton::Reload);
}

void SevenDayLoginButton::SetVisibility() {
  const UserInfo& user = Player::CurrentUser();
  // Both conditions must hold. The count of rewards taken is tested with "less than": after six
  // claims the button still shows, after the seventh it goes.
  const bool shown = user.BattleCount >= DesignTableOf<SevenDayLoginConfig>().GetData().battleCount &&
                     user.SevenDayLoginCount < SevenDayLoginPopup::Days;
  if (!canvasGroup) return;
  // Hidden through the alpha, not by deactivating the object: Reload refuses to count on an
  // inactive object, and OnDisable would stop the count.
  canvasGroup->alpha = shown ? 1.0f : 0.0f;
  canvasGroup->interactable = shown;
}

void SevenDayLoginButton::Reload() {
  const bool claimable = Player::CurrentUser().SeventDayLoginHasNotify();
  // Posted before the early return below, so the badge flag is right even while this object is
  // inactive.
  PostBadgeFlag(BadgeType::SevenDayLogin, claimable);
  if (goLight) goLight->SetActive(claimable);
  if (goTime) goTime->SetActive(!claimable);
  countdown.Stop();
  if (claimable || !gameObject()->activeInHierarchy()) return;
  // The time is read once and used for both ends of the subtraction, so they can't fall on
  // different days. At 22:30:00 the next midnight is 5400 seconds away.
  const DateTime now = TimeManager::Now();
  countdown.Start(TimeConstant::TotalSecond(TimeConstant::StartOfNextDay(now)) - TimeConstant::TotalSecond(now),
                  GetCancellationTokenOnDestroy());
}

void SevenDayLoginButton::CheckState() {
  // Changes outside the lobby are ignored; the state change that brings the lobby back passes this
  // test and refreshes everything.
  if (GameServices::Instance().gameState() != GameState::Lobby) return;
  SetVisibility();
  Reload();
}

void SevenDayLoginButton::OnClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (engine::SceneManager* scenes = engine::SceneManager::Instance())
    scenes->ShowPopup(std::string(SceneName::SevenDayLoginPopup));
}
