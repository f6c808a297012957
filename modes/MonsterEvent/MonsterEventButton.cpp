/*
 * Keeps a button with the event's remaining time and opens the event popup on a tap. OnEnable
 * registers for two notifications and calls ReloadButton, which hands the seconds left to the
 * countdown; from there the countdown drives ShowTime and finally EndEvent. OnDisable removes the
 * same two registrations.
 */
#include "modes/MonsterEvent/MonsterEventButton.h"

#include <string>

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "rules/Quest/QuestHelper.h"

MonsterEventButton* MonsterEventButton::Build(engine::Transform* parent) {
  engine::Button* button = AddButton(parent, "MonsterEventButton");
  auto* view = button->gameObject()->AddComponent<MonsterEventButton>();
  view->monsterButton = button;
  view->monsterTimeText = AddWidget<engine::Text>(button->transform(), "MonsterTimeText");
  return view;
}

void MonsterEventButton::Awake() {
  if (monsterButton) monsterButton->onClick.AddListener([this] { OnMonsterEventClick(); }, this);
}

void MonsterEventButton::OnEnable() {
  NotificationCenter& hub = NotificationCenter::Instance();
  hub.Add(NT::UpdateMonsterEventUI, this, &MonsterEventButton::ReloadButton);
  hub.Add(NT::UpdateDevicePause, this, &MonsterEventButton::ReloadButton);
  // Called directly as well, since a notification posted while the button was disabled did not
  // reach it.
  ReloadButton();
}

void MonsterEventButton::OnDisable() {
  NotificationCenter& hub = NotificationCenter::Instance();
  hub.Remove(NT::UpdateMonsterEventUI, this, &MonsterEventButton::ReloadButton);
  hub.Remove(NT::UpdateDevicePause, this, &MonsterEventButton::ReloadButton);
}

void MonsterEventButton::ReloadButton() {
  std::int64_t secondsLeft = 0;
  // With the event unavailable the countdown is neither restarted nor stopped here; the button is
  // hidden in EndEvent, which the countdown calls.
  if (Player::CurrentUserEvent().IsMonsterEventAvailable(secondsLeft))
    countdown.UpdateCountDownUI(secondsLeft, GetCancellationTokenOnDestroy());
}

void MonsterEventButton::ShowTime(std::int64_t seconds) {
  if (monsterTimeText) monsterTimeText->text = TimeConstant::FormatTime(seconds);
}

void MonsterEventButton::EndEvent() {
  if (monsterTimeText) monsterTimeText->text = "";
  // Hiding affects the whole object, label included, because this component sits on the button's
  // own object.
  gameObject()->SetActive(false);
  Player::CurrentUser().ResetMonsterEventPack();
  Player::CurrentUserEvent().ResetMonsterEvent();
  QuestHelper::ResetEventQuestData();
}

void MonsterEventButton::OnMonsterEventClick() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  // Has to come before the popup opens, because EventQuestPopup builds its rows from the current
  // quests as it shows.
  QuestHelper::GenerateListQuestEventIfNeeded();
  if (engine::SceneManager* scenes = engine::SceneManager::Instance())
    scenes->ShowPopup(std::string(SceneName::EventQuestPopup));
}
