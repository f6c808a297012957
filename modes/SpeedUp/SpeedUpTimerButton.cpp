/*
 * Keeps the fast-speed switch and its countdown. Enabling loads the saved time into a working
 * value, speedRemain; a fight state then starts a coroutine that lowers it, and game state changes
 * save it back to SpeedUpRemain. A grant arrives as the UpdateSpeedUpTimer post and switches fast
 * speed on at once. When the time runs out, the coroutine restores normal speed and posts for the
 * ad offer to return.
 */
#include "modes/SpeedUp/SpeedUpTimerButton.h"

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Awaitables.h"
#include "modes/SpeedUp/GameSpeedRule.h"

void SpeedUpTimerButton::Awake() {
  if (button) button->onClick.AddListener([this] { OnClick(); }, this);
  NotificationCenter::Instance().Add(NT::UpdateSpeedUpTimer, this, &SpeedUpTimerButton::ActiveButton);
}

void SpeedUpTimerButton::OnDestroy() {
  NotificationCenter::Instance().Remove(NT::UpdateSpeedUpTimer, this, &SpeedUpTimerButton::ActiveButton);
}

void SpeedUpTimerButton::OnEnable() {
  Player::CurrentUser().speedRemain = Player::CurrentUser().SpeedUpRemain;
  ReloadButtonUI();
  UpdateGameSpeed();
  NotificationCenter& hub = NotificationCenter::Instance();
  hub.Add(NT::GameStateChanged, this, &SpeedUpTimerButton::CancelUpdateTimer);
  hub.Add(NT::GameStateChanged, this, &SpeedUpTimerButton::UpdateGameSpeed);
}

void SpeedUpTimerButton::OnDisable() {
  NotificationCenter& hub = NotificationCenter::Instance();
  hub.Remove(NT::GameStateChanged, this, &SpeedUpTimerButton::CancelUpdateTimer);
  hub.Remove(NT::GameStateChanged, this, &SpeedUpTimerButton::UpdateGameSpeed);
  // A countdown left running would count on while hidden and a second one would start on the next show.
  StopCountdown();
}

bool SpeedUpTimerButton::IsVisible() const { return button && button->gameObject()->activeSelf(); }

void SpeedUpTimerButton::UpdateGameSpeed() {
  if (IsVisible()) GameSpeedRule::UpdateGameSpeed(_isSpeedUp);
}

void SpeedUpTimerButton::ReloadButtonUI() {
  UserInfo& user = Player::CurrentUser();
  bool visible = user.CanActiveSpeedUpTimerButton();
  if (button) button->gameObject()->SetActive(visible);
  if (!visible) {
    // A countdown that has run out gets here through its own reload; with the flag cleared, a
    // later grant can start another.
    _isCounting = false;
    return;
  }
  if (speedText) speedText->text = _isSpeedUp ? "x1.5" : "x1.0";
  if (background) background->sprite = sprites[_isSpeedUp ? 0 : 1];
  switch (GameServices::Instance().gameState()) {
    case GameState::Lobby:
      if (timerText) timerText->text = user.speedRemain > 0 ? TimeConstant::FormatTime(user.speedRemain) : "";
      break;
    case GameState::EndGame:
      break;
    // Every state but Lobby and EndGame counts as a fight. A click during a fight comes through
    // here too, with the countdown already running.
    default:
      if (user.speedRemain > 0)
        UpdateSpeedUpTimerUI().Forget();
      else if (timerText)
        timerText->text = "";
      break;
  }
}

void SpeedUpTimerButton::ActiveButton() {
  // Shown first, because UpdateGameSpeed ignores a hidden button.
  if (button) button->gameObject()->SetActive(true);
  _isSpeedUp = true;
  UpdateGameSpeed();
  ReloadButtonUI();
}

void SpeedUpTimerButton::OnClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  _isSpeedUp = !_isSpeedUp;
  ReloadButtonUI();
  UpdateGameSpeed();
}

void SpeedUpTimerButton::CancelUpdateTimer() {
  UserInfo& user = Player::CurrentUser();
  // A value of 0 is not saved here; the countdown itself stores 0 when it expires.
  if (user.speedRemain > 0) user.SpeedUpRemain = user.speedRemain;
  if (GameServices::Instance().gameState() == GameState::EndGame && _cancellationTokenSource) {
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
  }
}

void SpeedUpTimerButton::StopCountdown() {
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _cancellationTokenSource.reset();
  _isCounting = false;
}

engine::Task<void> SpeedUpTimerButton::UpdateSpeedUpTimerUI() {
  // Keeps it to one loop: two would take 2 seconds off per real second.
  if (_isCounting) co_return;
  _cancellationTokenSource.emplace();
  engine::CancellationToken token = _cancellationTokenSource->Token();
  _isCounting = true;
  UserInfo& user = Player::CurrentUser();
  while (true) {
    if (user.speedRemain <= 0) {
      // Both values are zeroed before the post, so that its listeners find no time left in the
      // user record.
      user.SpeedUpRemain = 0;
      user.speedRemain = 0;
      engine::Time::SetTimeScale(1);
      _isSpeedUp = false;
      NotificationCenter::Instance().Post(NT::UpdateSpeedUpAds);
      ReloadButtonUI();
      co_return;
    }
    // Lowered before the wait: from 3 the text shows 2, 1 and 0 at seconds 0, 1 and 2, and the
    // time is up at second 3. The wait is in real time, so the faster time scale does not shorten
    // it.
    user.speedRemain -= 1;
    if (timerText) timerText->text = TimeConstant::FormatTime(user.speedRemain);
    co_await engine::Delay(1000, engine::DelayType::Real, token);
  }
}
