/*
 * Draws one board row from the slot's saved record and moves that record from running to won or
 * lost, and then to claimed. Init fills the row and ends in SetTimeText, which shows a stored
 * result, starts the countdown or, when no time is left, hands over to UpdateMissionStatus. The
 * countdown's end and a paid skip lead to that same method, so the success roll has one place.
 * Collect and dismiss both finish in Claim, which frees the heroes. The record is looked up again
 * in each step and its status decides what may happen.
 */
#include "popups/Mission/MissionItemActive.h"

#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/UI/WidgetBuild.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "engine/scenes/SceneManager.h"
#include "popups/Mission/HeroItemViewMission.h"
#include "popups/Mission/MissionRules.h"
#include "popups/Mission/MissionStartedPopup.h"

namespace {

void ClickSound() { SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false); }

}  // namespace

MissionItemActive* MissionItemActive::Build(engine::Transform* parent, const std::string& name) {
  auto* row = AddWidget<MissionItemActive>(parent, name);
  engine::Transform* under = row->transform();
  row->background = AddWidget<engine::Image>(under, "Background");
  row->missionName = AddWidget<engine::Text>(under, "MissionName");
  row->difficultText = AddWidget<engine::Text>(under, "DifficultText");
  row->rewardText = AddWidget<engine::Text>(under, "RewardText");
  row->timeText = AddWidget<engine::Text>(under, "TimeText");
  row->statusText = AddWidget<engine::Text>(under, "StatusText");
  row->successChanceText = AddWidget<engine::Text>(under, "SuccessChanceText");
  row->heroesAssignedContainer = AddWidget<engine::RectTransform>(under, "HeroesAssignedContainer")->transform();
  row->heroCells.SetContainer(row->heroesAssignedContainer);
  row->openButton = AddButton(under, "OpenButton");
  row->skipButton = AddButton(under, "SkipButton");
  // Placed under the skip button, so hiding the button in ShowButtons hides its price too.
  row->skipText = AddWidget<engine::Text>(row->skipButton->transform(), "SkipText");
  row->collectButton = AddButton(under, "CollectButton");
  row->dismissButton = AddButton(under, "DismissButton");
  row->showInfoButton = AddButton(under, "ShowInfoButton");
  return row;
}

// The countdown gets two callbacks. Each tick writes the time and, while canUpdateTime is set,
// posts it with the slot index so that an open MissionStartedPopup can pick out its own mission.
// The end callback must store the result before it posts: MissionPopup redraws from the record and
// would otherwise find the mission still running.
MissionItemActive::MissionItemActive()
    : countdown(
          [this](std::int64_t seconds) {
            timeText->text = TimeConstant::FormatTime(seconds);
            if (!canUpdateTime) return;
            NotificationCenter::Instance().Post(NT::UpdateMissionRemainTime,
                                                Hashtable{{HashTableData::MissionSlotIndex, data.SlotIndex},
                                                          {HashTableData::MissionRemainTime, timeText->text}});
          },
          [this] {
            UpdateMissionStatus();
            NotificationCenter::Instance().Post(NT::UpdateMissionPopup);
          }) {}

// Rereads the clock through SetTimeText when UpdateDevicePause is posted, so the time left comes
// from the saved start time and not from the ticks counted so far. OnDisable has to remove the
// same pair of object and method.
void MissionItemActive::OnEnable() {
  NotificationCenter::Instance().Add(NT::UpdateDevicePause, this, &MissionItemActive::SetTimeText);
}

void MissionItemActive::OnDisable() {
  NotificationCenter::Instance().Remove(NT::UpdateDevicePause, this, &MissionItemActive::SetTimeText);
}

// Runs again on each board redraw, so everything set here must bear repeating. Without a record
// for the slot it returns early and leaves the widgets as they were.
void MissionItemActive::Init(int slotIndex, const MissionInfo& missionInfo, int nameId) {
  // Must come first: Record finds the saved mission by the slot index held in data.
  data = MissionItemData{slotIndex, missionInfo, MissionNameData{nameId}};
  UserInfo& user = Player::CurrentUser();
  const MissionPlayer* record = data.Record(user);
  if (!record) return;
  const MissionStatus status = record->status;
  ShowButtons(status);
  const std::pair<engine::Button*, void (MissionItemActive::*)()> handlers[] = {
      {openButton.Get(), &MissionItemActive::OnOpenButton},
      {skipButton.Get(), &MissionItemActive::OnSkipButton},
      {collectButton.Get(), &MissionItemActive::OnCollectButton},
      {dismissButton.Get(), &MissionItemActive::OnDismissButton},
      {showInfoButton.Get(), &MissionItemActive::OnShowInfoButton}};
  for (const auto& [button, handler] : handlers) {
    // Init repeats on the same buttons, so without this removal a second redraw would make one tap
    // run its handler twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, handler = handler] { (this->*handler)(); }, this);
  }

  // Only a running mission has a skip price. In other states the two skip fields keep older
  // values, which do no harm because OnSkipButton returns unless the status is DidActive. With
  // 9000 seconds left, remainHours is 2 and the price 40 gems.
  if (status == MissionStatus::DidActive) {
    const MissionRules::SkipPrice skip =
        MissionRules::GetSkipPrice(MissionRules::RemainingSeconds(*record, missionInfo, TimeManager::NowInSeconds()));
    remainHours = skip.remainHours;
    skipResourceData = skip.price;
    int index = 0;
    int size = 0;
    MissionTexts::TryGetIndexAndSizeIconOfResource(ResourceID::Gem, index, size);
    skipText->text = TextFormat::Format("{0}\n<size={1}%><sprite index={2}></size>{3}",
                                        LocalizationUtils::GetGeneralLocalized("skip"), size, index,
                                        GlobalFunction::ShortFormat(skip.price.value));
  }
  MissionTexts::ShowMission(*missionName, *difficultText, *rewardText, missionInfo, nameId, record->rewardIndex);
  successChanceText->text = MissionRules::SuccessChanceText(
      "{0} <color={1}>{2}%</color>", MissionRules::SuccessChance(missionInfo, record->heroIds.size()));
  // Comes after ShowButtons on purpose: if the time ran out in the meantime, this call rolls the
  // result and replaces the running mission's buttons and background with those of the result.
  SetTimeText();

  // Cells of an earlier showing go back to the pool, so rebuilds do not pile up cells.
  heroCells.Clear();
  const std::vector<int> heroes = record->heroIds;
  for (int heroId : heroes)
    heroCells.Add(GetCancellationTokenOnDestroy(),
                  [heroId](HeroItemViewMission& cell) { cell.Init(heroId, {}, true); });
}

// Makes the visible buttons a pure function of the status, so no tap handler has to hide its own.
// A Claimed status shows none of the five. Available and DidActive share the active background.
void MissionItemActive::ShowButtons(MissionStatus status) {
  openButton->gameObject()->SetActive(status == MissionStatus::Available);
  skipButton->gameObject()->SetActive(status == MissionStatus::DidActive);
  showInfoButton->gameObject()->SetActive(status == MissionStatus::DidActive);
  collectButton->gameObject()->SetActive(status == MissionStatus::CanClaim);
  dismissButton->gameObject()->SetActive(status == MissionStatus::Fail);
  background->sprite = status == MissionStatus::Fail       ? dismissSprite
                       : status == MissionStatus::CanClaim ? collectSprite
                                                           : activeSprite;
}

// Swaps the time for the result text. Any status but CanClaim reads as failed, so callers pass
// only CanClaim or Fail.
void MissionItemActive::ShowResult(MissionStatus status) {
  statusText->gameObject()->SetActive(true);
  timeText->gameObject()->SetActive(false);
  statusText->text = LocalizationUtils::GetGeneralLocalized(status == MissionStatus::CanClaim ? "success" : "failed");
  ShowButtons(status);
}

// Brings the row in line with the record and the clock. It is called by Init and on
// UpdateDevicePause, so it must work both on a fresh row and on one whose countdown is already
// running.
void MissionItemActive::SetTimeText() {
  const MissionPlayer* record = data.Record(Player::CurrentUser());
  if (!record) return;
  if (record->status == MissionStatus::CanClaim || record->status == MissionStatus::Fail) {
    // A result stands as stored: a running countdown (of the time before an abort) must not roll it again.
    countdown.Stop();
    ShowResult(record->status);
    return;
  }
  if (record->status != MissionStatus::DidActive) return;
  const std::int64_t remaining = MissionRules::RemainingSeconds(*record, data.missionInfo, TimeManager::NowInSeconds());
  // Ends the mission without posting UpdateMissionPopup. This can run inside MissionPopup's own
  // redraw, through Init, where a post would start that redraw again; ShowResult already updates
  // this row.
  if (remaining <= 0) {
    UpdateMissionStatus();
    return;
  }
  // Set before the countdown starts, so that its first tick is posted too. A skip clears it.
  canUpdateTime = true;
  statusText->gameObject()->SetActive(false);
  timeText->gameObject()->SetActive(true);
  countdown.UpdateCountDownUI(remaining, GetCancellationTokenOnDestroy());
}

// The status check after the stop is what keeps the roll single: the first call moves the record
// out of DidActive, and a later one from the countdown, a pause or a skip returns before rolling.
// The heroes stay on the mission until Claim.
void MissionItemActive::UpdateMissionStatus() {
  countdown.Stop();
  UserInfo& user = Player::CurrentUser();
  MissionPlayer* record = data.Record(user);
  if (!record || record->status != MissionStatus::DidActive) return;
  const bool success = MissionRules::IsSuccess(MissionRules::SuccessChance(data.missionInfo, record->heroIds.size()));
  const MissionStatus result = success ? MissionStatus::CanClaim : MissionStatus::Fail;
  // Stored before it is shown, so a redraw reads the same result instead of rolling another.
  user.UpdateStatusMission(data.SlotIndex, result);
  ShowResult(result);
}

void MissionItemActive::OnSkipButton() {
  ClickSound();
  UserInfo& user = Player::CurrentUser();
  const MissionPlayer* record = data.Record(user);
  if (!record || record->status != MissionStatus::DidActive) return;
  // Checked before anything changes: a player short of gems gets a toast, and the mission runs on
  // with its countdown.
  if (!user.EnoughCost(skipResourceData)) {
    ToastManager::Instance()->Show(LocalizationUtils::GetGeneralLocalized("not_enough_gem"), ToastVisualType::Text, {});
    return;
  }
  user.AddResource(ResourceID::Gem, -skipResourceData.value, true);
  // Moves the start back by the whole hours paid for. With 2 h 45 min left that is 7200 seconds,
  // which leaves 45 minutes on the clock, so the mission ends through the direct call below and
  // not because its time is up. The cast comes before the multiplication because remainHours can
  // reach 1e9, and 3600 times that does not fit an int.
  user.SetStartTimeMission(data.SlotIndex, record->startTime - static_cast<std::int64_t>(remainHours) * 3600);
  // Stops the row from posting more remaining times for a mission that is about to end.
  canUpdateTime = false;
  UpdateMissionStatus();
}

// Pays first and then lets Claim change the status. That change is what makes the check below
// refuse the next tap.
void MissionItemActive::OnCollectButton() {
  UserInfo& user = Player::CurrentUser();
  const MissionPlayer* record = data.Record(user);
  // Checked again at the tap: a second tap must not pay twice.
  if (!record || record->status != MissionStatus::CanClaim) return;
  // A reward index without an entry pays nothing, but Claim still closes the mission and frees its
  // heroes.
  if (const ResourceData* reward = data.missionInfo.GetRewardByIndex(record->rewardIndex)) {
    if (reward->resourceType == ResourceID::RuneGacha) {
      user.HandleCustomGacha(reward->value, [](const std::vector<int>& runeIds) {
        if (engine::SceneManager* scenes = engine::SceneManager::Instance())
          scenes->ShowPopup(std::string(SceneName::RuneRewardPopup), runeIds);
      });
    } else {
      user.AddResource(reward->resourceType, reward->value, false);
      // The last argument is the balance before the payment: with 500 owned and a reward of 30,
      // GetResource now gives 530 and 500 is passed.
      ResourceVisualDisplayer::Instance()->ShowVisualResources(*reward, engine::Vector3::zero(), 0.2f,
                                                               user.GetResource(reward->resourceType) - reward->value);
    }
  }
  Claim();
}

void MissionItemActive::OnDismissButton() {
  const MissionPlayer* record = data.Record(Player::CurrentUser());
  if (!record || record->status != MissionStatus::Fail) return;
  Claim();
}

// The shared end of collect and dismiss. It also plays the click for both, so a tap they refuse
// stays silent. Callers must have checked the status, since only a missing record is refused here.
void MissionItemActive::Claim() {
  ClickSound();
  UserInfo& user = Player::CurrentUser();
  MissionPlayer* record = data.Record(user);
  if (!record) return;
  MissionRules::ReleaseHeroes(user, *record);
  user.UpdateStatusMission(data.SlotIndex, MissionStatus::Claimed);
  gameObject()->SetActive(false);
  // A claimed slot stays empty until the others are claimed as well. Only then are the records
  // cleared, and the post makes MissionPopup deal a new board through FillBoard. Posting before
  // the clear would find every slot still taken.
  if (!MissionRules::AllClaimed(user)) return;
  user.MissionsPlayer.clear();
  NotificationCenter::Instance().Post(NT::UpdateMissionPopup);
}

// Hands over the texts as this row shows them now. Later times reach the popup through the
// countdown's posts, and the hero ids let its abort recognise the mission.
void MissionItemActive::OnShowInfoButton() {
  ClickSound();
  const MissionPlayer* record = data.Record(Player::CurrentUser());
  if (!record) return;
  MissionStartedPopup::Data info{data.SlotIndex,          data.missionNameData.nameId,
                                 successChanceText->text, rewardText->text,
                                 timeText->text,          record->heroIds};
  if (engine::SceneManager* scenes = engine::SceneManager::Instance())
    scenes->ShowPopup(std::string(SceneName::MissionStartedPopup), info);
}

void MissionItemActive::OnOpenButton() {
  ClickSound();
  if (engine::SceneManager* scenes = engine::SceneManager::Instance())
    scenes->ShowPopup(std::string(SceneName::MissionAvailablePopup), data);
}
