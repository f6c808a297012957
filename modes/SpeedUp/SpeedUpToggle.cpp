/*
 * A fast-speed switch without a timer, for players who bought the speed. Its state lives in this
 * component and starts as off. The button is shown or hidden from the user record, and the time
 * scale is applied on enable, on a click and on each game state change while enabled.
 */
#include "modes/SpeedUp/SpeedUpToggle.h"

#include "core/Data/Player.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "modes/SpeedUp/GameSpeedRule.h"

void SpeedUpToggle::Awake() {
  if (button) button->onClick.AddListener([this] { OnClick(); }, this);
  NotificationCenter::Instance().Add(NT::UpdateSpeedToggle, this, &SpeedUpToggle::Refresh);
}

void SpeedUpToggle::OnDestroy() {
  NotificationCenter::Instance().Remove(NT::UpdateSpeedToggle, this, &SpeedUpToggle::Refresh);
}

void SpeedUpToggle::OnEnable() {
  // Refresh comes first because it settles whether the button is active, which UpdateGameSpeed
  // checks.
  Refresh();
  UpdateGameSpeed();
  // Lets a switch left on take effect when a fight starts, and brings the scale back to 1 when it
  // ends.
  NotificationCenter::Instance().Add(NT::GameStateChanged, this, &SpeedUpToggle::UpdateGameSpeed);
}

void SpeedUpToggle::OnDisable() {
  NotificationCenter::Instance().Remove(NT::GameStateChanged, this, &SpeedUpToggle::UpdateGameSpeed);
}

void SpeedUpToggle::UpdateGameSpeed() {
  if (button && button->gameObject()->activeSelf()) GameSpeedRule::UpdateGameSpeed(_isSpeedUp);
}

void SpeedUpToggle::Refresh() {
  if (!button) return;
  if (engine::Image* image = button->image()) image->sprite = sprites[_isSpeedUp ? 0 : 1];
  button->gameObject()->SetActive(Player::CurrentUser().SpeedUpBought);
}

void SpeedUpToggle::OnClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  _isSpeedUp = !_isSpeedUp;
  Refresh();
  UpdateGameSpeed();
}
