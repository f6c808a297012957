/*
 * Shows the event's quests, progress, age icon and time left, and moves the player into or out of
 * the event. OnShow registers for the timer notifications and then fills everything through
 * ReloadUI; OnHide unregisters. The notifications refresh only the countdown, which calls back
 * into ShowTime and ShowEnd, so the rows and progress stay as they were until the next ReloadUI.
 * The isInMonsterEvent flag of the player's event record selects the visible button, and the two
 * buttons' handlers change it.
 */
#include "modes/MonsterEvent/EventQuestPopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "rules/GameData/DesignTableOf.h"
#include "widgets/Common/ImageSpriteLoad.h"
#include "widgets/Rows/EventQuestItemView.h"

// The hub's objects, by name under its root: ClosePanel, CloseButton, ScrollRect with its Content (one
// EventQuestItemView row per quest), EnterButton, ExitButton, EventProgress, EventDuration (texts), PopUpIcon.
engine::Controller* EventQuestPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<EventQuestPopup>();
  AddCloseControls(*popup);
  engine::Transform* t = root.transform();
  popup->scrollRect = AddWidget<engine::ScrollRect>(t, "ScrollRect");
  popup->scrollRect->content = AddWidget<engine::RectTransform>(popup->scrollRect->transform(), "Content");
  popup->itemView = EventQuestItemView::Template();
  popup->enterButton = AddButton(t, "EnterButton");
  popup->exitButton = AddButton(t, "ExitButton");
  popup->eventProgress = AddWidget<engine::Text>(t, "EventProgress");
  popup->eventDuration = AddWidget<engine::Text>(t, "EventDuration");
  popup->popUpIcon = AddWidget<engine::Image>(t, "PopUpIcon");
  return popup;
}

void EventQuestPopup::OnCreated() {
  if (enterButton) enterButton->onClick.AddListener([this] { EnterMonsterEvent(); }, this);
  if (exitButton) exitButton->onClick.AddListener([this] { ExitMonsterEvent(); }, this);
  // Must be read before the first OnShow, since ShowTime and ShowEnd both use it as their format.
  _localizeTextTimer = LocalizationUtils::GetGeneralLocalized("event_end_text");
}

void EventQuestPopup::OnShow() {
  SetListeners(true);
  ReloadUI();
}

void EventQuestPopup::OnHide() { SetListeners(false); }

// Adding and removing walk the same list of subjects, so a subject added here is registered and
// unregistered together.
void EventQuestPopup::SetListeners(bool add) {
  NotificationCenter& hub = NotificationCenter::Instance();
  for (std::string_view subject : {NT::UpdateMonsterEventUI, NT::UpdateDevicePause}) {
    if (add)
      hub.Add(subject, this, &EventQuestPopup::ReloadTimerUI);
    else
      hub.Remove(subject, this, &EventQuestPopup::ReloadTimerUI);
  }
}

// The availability call also fills in the seconds left. When the event is not available the
// countdown is not touched, and the text stays as it was.
void EventQuestPopup::ReloadTimerUI() {
  std::int64_t secondsLeft = 0;
  if (Player::CurrentUserEvent().IsMonsterEventAvailable(secondsLeft))
    countdown.UpdateCountDownUI(secondsLeft, GetCancellationTokenOnDestroy());
}

void EventQuestPopup::ShowTime(std::int64_t seconds) {
  if (eventDuration) eventDuration->text = TextFormat::Format(_localizeTextTimer, TimeConstant::FormatTime(seconds));
}

void EventQuestPopup::ShowEnd() {
  if (eventDuration) eventDuration->text = TextFormat::Format(_localizeTextTimer, std::string(END_TEXT));
}

void EventQuestPopup::ReloadUI() {
  ReloadTimerUI();
  ReloadQuestRows();
  const UserInfoEvent& event = Player::CurrentUserEvent();
  // Completed quests over all current quests: 3 done out of 5 reads "3/5".
  if (eventProgress)
    eventProgress->text = TextFormat::Format("{0}/{1}", event.GetNumberCompleteEventQuest(),
                                             static_cast<int>(event.CurrentQuests.size()));
  // The flag makes the two buttons exclusive: outside the event only Enter shows, inside it only
  // Exit.
  if (enterButton) enterButton->gameObject()->SetActive(!event.isInMonsterEvent);
  if (exitButton) exitButton->gameObject()->SetActive(event.isInMonsterEvent);
  ReloadAgeIcon();
}

void EventQuestPopup::ReloadQuestRows() {
  engine::RectTransform* content = scrollRect ? scrollRect->content.Get() : nullptr;
  if (!content || !itemView) return;
  // The old rows go first, otherwise each reload would append a second set of the same quests.
  GlobalFunction::DestroyAllChild(content->transform(), true);
  for (const QuestData& quest : Player::CurrentUserEvent().CurrentQuests) {
    engine::GameObject* row = itemView->Instantiate(content->transform());
    row->SetActive(true);
    row->GetComponent<EventQuestItemView>()->SetData(quest);
  }
}

void EventQuestPopup::ReloadAgeIcon() {
  if (!popUpIcon) return;
  // Hidden until the load ends, so an icon from an earlier showing is not seen in place of the new
  // one. It also stays hidden when no age matches.
  popUpIcon->gameObject()->SetActive(false);
  const auto& ages = DesignTableOf<MonsterTimelineConfig>().items;
  // The player's age index counts from 1 and the table from 0: index 1 reads row 0, while index 0
  // gives -1 and is turned away by the range test below.
  const int row = Player::CurrentUserEvent().CurPlayerAgeIndex - 1;
  if (row < 0 || row >= static_cast<int>(ages.size())) return;
  LoadAgeIcon("sprite_age_icon_atlas[" + std::to_string(ages[static_cast<std::size_t>(row)].ageId) + "]").Forget();
}

// The key is taken by value because the task can outlive the temporary string that the caller
// builds.
engine::Task<void> EventQuestPopup::LoadAgeIcon(std::string assetKey) {
  co_await LoadSpriteInto(popUpIcon, std::move(assetKey), GetCancellationTokenOnDestroy());
  if (popUpIcon) popUpIcon->gameObject()->SetActive(true);
}

void EventQuestPopup::ClosePopup() {
  if (engine::SceneManager* scenes = manager()) scenes->ClosePopup(*this).Forget();
}

void EventQuestPopup::EnterMonsterEvent() {
  ClosePopup();
  // Set before the screen change, so the event's home screen already finds the player inside the
  // event. The popup's closing was started above and is not waited for.
  Player::CurrentUserEvent().isInMonsterEvent = true;
  engine::SceneManager* scenes = engine::SceneManager::Instance();
  if (!scenes) return;
  // Asked first: going back to a screen that is not in the stack is a problem worth a warning, and the first
  // entry is not one.
  const std::string home(SceneName::MonsterHomeScene);
  if (scenes->IsInStack(home))
    scenes->GoBack(home);
  else
    scenes->PushScreen(home);
}

void EventQuestPopup::ExitMonsterEvent() { ExitAfterClose().Forget(); }

engine::Task<void> EventQuestPopup::ExitAfterClose() {
  // Taken before the wait and kept as a handle. After the close the code uses only this local and
  // the player's record, not the popup's own members, and the handle is tested again in case the
  // manager is gone.
  engine::Handle<engine::SceneManager> scenes(manager());
  if (!scenes) co_return;
  co_await scenes->ClosePopup(*this);
  // Unlike entering, leaving waits for the popup to close before the flag falls and the main home
  // screen returns.
  Player::CurrentUserEvent().isInMonsterEvent = false;
  if (scenes) scenes->GoBack(std::string(SceneName::HomeScene));
}
