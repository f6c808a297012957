/*
 * Shows a snapshot of a running mission handed over by its board row, and lets the player abort
 * it. OnSet stores the snapshot and Show draws it; from then on only the time changes, through
 * UpdateMissionRemainTime posts matched by slot. An abort writes the failure to the saved record
 * and posts UpdateMissionPopup, and the board row then picks up the result from there.
 */
#include "popups/Mission/MissionStartedPopup.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "popups/Mission/MissionRules.h"

engine::Controller* MissionStartedPopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<MissionStartedPopup>();
  engine::Transform* top = root.transform();
  popup->missionName = AddWidget<engine::Text>(top, "MissionName");
  popup->missionDescription = AddWidget<engine::Text>(top, "MissionDescription");
  popup->rewardText = AddWidget<engine::Text>(top, "RewardText");
  popup->remainTimeText = AddWidget<engine::Text>(top, "RemainTimeText");
  popup->successChanceText = AddWidget<engine::Text>(top, "SuccessChanceText");
  popup->abortButton = AddButton(top, "AbortButton");
  popup->heroesAssignedContainer = AddWidget<engine::RectTransform>(top, "HeroesAssignedContainer")->transform();
  popup->heroCells.SetContainer(popup->heroesAssignedContainer);
  popup->closeButton = AddButton(top, "CloseButton");
  return popup;
}

// If the scene data is of another type, the snapshot held so far is drawn again.
void MissionStartedPopup::OnSet(const engine::SceneData& given) {
  if (const auto* shown = given.As<Data>()) data = *shown;
  Show(data);
}

// Listens for times only between OnShow and OnHide, so a hidden popup takes no ticks.
void MissionStartedPopup::OnShow() {
  NotificationCenter::Instance().Add(NT::UpdateMissionRemainTime, this, &MissionStartedPopup::UpdateRemainTimeText);
}

void MissionStartedPopup::OnHide() {
  NotificationCenter::Instance().Remove(NT::UpdateMissionRemainTime, this, &MissionStartedPopup::UpdateRemainTimeText);
}

// Can run many times on one popup, so the old abort listener and hero cells are removed before new
// ones are added. The name and description are looked up by id, while the other texts arrive
// already formatted.
void MissionStartedPopup::Show(const Data& shown) {
  data = shown;
  abortButton->onClick.RemoveAllListeners();
  abortButton->onClick.AddListener([this] { OnAbortButton(); }, this);
  missionName->text = MissionTexts::Name(data.missionNameId);
  missionDescription->text = MissionTexts::Description(data.missionNameId);
  rewardText->text = data.rewardInfo;
  remainTimeText->text = data.remainTime;
  successChanceText->text = data.successChance;
  heroCells.Clear();
  for (int heroId : data.heroIds)
    heroCells.Add(GetCancellationTokenOnDestroy(),
                  [heroId](HeroItemViewMission& cell) { cell.Init(heroId, {}, true); });
}

// Each running row posts under the same name, so the slot index sorts out the right one. A table
// without an index gives -1, which no board slot has.
void MissionStartedPopup::UpdateRemainTimeText(const Hashtable& table) {
  if (table.Get<int>(HashTableData::MissionSlotIndex, -1) != data.slotIndex) return;
  remainTimeText->text = table.Get<std::string>(HashTableData::MissionRemainTime);
}

void MissionStartedPopup::OnAbortButton() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  UserInfo& user = Player::CurrentUser();
  const MissionPlayer* record = user.MissionsPlayer.Find(data.slotIndex);
  // Checked again at the tap: only the running mission this popup shows can be aborted.
  if (!record || record->status != MissionStatus::DidActive || record->heroIds != data.heroIds) return;
  // The heroes are freed at once, without waiting for the dismiss tap. Fail and the missing start
  // time are both stored before the post at the end, because the redraw reads the record: the row
  // then finds Fail, stops its countdown and offers the dismiss button.
  MissionRules::ReleaseHeroes(user, *record);
  user.UpdateStatusMission(data.slotIndex, MissionStatus::Fail);
  user.SetStartTimeMission(data.slotIndex, MissionPlayer::NoStartTime);
  OnKeyBack();
  NotificationCenter::Instance().Post(NT::UpdateMissionPopup);
}

// Returns the hero cells on closing; the abort comes through here too.
void MissionStartedPopup::OnKeyBack() {
  engine::Controller::OnKeyBack();
  heroCells.Clear();
}
