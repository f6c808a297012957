/*
 * Fills a board row for one mission slot and opens the hero selection for it. Init stores the
 * slot's data, which the time text, the record lookup and the open button all read afterwards. The
 * player's record is looked up anew on each use instead of being kept, so the row sees its current
 * status.
 */
#include "popups/Mission/MissionItem.h"

#include "core/Data/Player.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "engine/scenes/SceneManager.h"
#include "popups/Mission/MissionRules.h"

// Gives null when the slot has no record, which callers must check; the record stays owned by the
// user data.
MissionPlayer* MissionItemData::Record(UserInfo& user) const { return user.MissionsPlayer.Find(SlotIndex); }

MissionItem* MissionItem::Build(engine::Transform* parent, const std::string& name) {
  auto* row = AddWidget<MissionItem>(parent, name);
  engine::Transform* under = row->transform();
  row->missionName = AddWidget<engine::Text>(under, "MissionName");
  row->difficultText = AddWidget<engine::Text>(under, "DifficultText");
  row->rewardText = AddWidget<engine::Text>(under, "RewardText");
  row->timeText = AddWidget<engine::Text>(under, "TimeText");
  row->openButton = AddButton(under, "OpenButton");
  return row;
}

void MissionItem::OnEnable() {
  NotificationCenter::Instance().Add(NT::UpdateDevicePause, this, &MissionItem::SetTimeText);
}

// Mirrors OnEnable with the same key, object and method, so a disabled row is no longer called.
void MissionItem::OnDisable() {
  NotificationCenter::Instance().Remove(NT::UpdateDevicePause, this, &MissionItem::SetTimeText);
}

void MissionItem::Init(int slotIndex, const MissionInfo& missionInfo, int nameId) {
  // Must come first, since Record and SetTimeText below work from `data`.
  data = MissionItemData{slotIndex, missionInfo, MissionNameData{nameId}};
  openButton->onClick.RemoveAllListeners();
  openButton->onClick.AddListener([this] { OnOpenButton(); }, this);
  const MissionPlayer* record = data.Record(Player::CurrentUser());
  MissionTexts::ShowMission(*missionName, *difficultText, *rewardText, missionInfo, nameId,
                            record ? record->rewardIndex : 0);
  SetTimeText();
}

// Once the mission is no longer Available, or has no record, the text is left as it was. A
// duration of 4 with the label "Time" reads "Time: 4h".
void MissionItem::SetTimeText() {
  const MissionPlayer* record = data.Record(Player::CurrentUser());
  if (!record || record->status != MissionStatus::Available) return;
  timeText->text =
      TextFormat::Format("{0}: {1}h", LocalizationUtils::GetGeneralLocalized("time"), data.missionInfo.durationInHours);
}

// The stored data travels with the request and is what MissionAvailablePopup::OnSet unpacks.
void MissionItem::OnOpenButton() {
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  if (engine::SceneManager* scenes = engine::SceneManager::Instance())
    scenes->ShowPopup(std::string(SceneName::MissionAvailablePopup), data);
}
