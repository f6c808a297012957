/*
 * Runs the hero selection for one mission slot, from picking heroes to starting the mission. OnSet
 * takes the slot's data and Show fills the texts and requests a cell per owned hero. Taps move
 * heroes in and out of the chosen list, and successChance follows by one ratioSuccess per hero.
 * OnStartButton reads the chosen cells, writes the heroes' statuses and the mission record, then
 * closes this popup and opens the started one. Closing empties both lists, so that step comes
 * after the hero ids are collected.
 */
#include "popups/Mission/MissionAvailablePopup.h"

#include <string>
#include <vector>

#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/UI/Toast/ToastManager.h"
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
#include "popups/Mission/MissionStartedPopup.h"

namespace {

constexpr std::string_view ChanceFormat = "{0}\n<color={1}>{2}%</color>";

}  // namespace

engine::Controller* MissionAvailablePopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<MissionAvailablePopup>();
  engine::Transform* top = root.transform();
  popup->missionName = AddWidget<engine::Text>(top, "MissionName");
  popup->missionDescription = AddWidget<engine::Text>(top, "MissionDescription");
  popup->difficultText = AddWidget<engine::Text>(top, "DifficultText");
  popup->rewardText = AddWidget<engine::Text>(top, "RewardText");
  popup->timeText = AddWidget<engine::Text>(top, "TimeText");
  popup->successChanceText = AddWidget<engine::Text>(top, "SuccessChanceText");
  popup->startButton = AddButton(top, "StartButton");
  popup->heroesSelectedContainer = AddWidget<engine::RectTransform>(top, "HeroesSelectedContainer")->transform();
  popup->allHeroesContainer = AddWidget<engine::RectTransform>(top, "AllHeroesContainer")->transform();
  // The lists need their containers before the first request: a cell that arrives with no
  // container goes straight back to the pool.
  popup->heroesSelected.SetContainer(popup->heroesSelectedContainer);
  popup->heroesSpawned.SetContainer(popup->allHeroesContainer);
  popup->closeButton = AddButton(top, "CloseButton");
  return popup;
}

// When the given data is of another type or absent, the popup shows the mission it already holds.
void MissionAvailablePopup::OnSet(const engine::SceneData& given) {
  if (const auto* shown = given.As<MissionItemData>()) data = *shown;
  Show(data);
}

void MissionAvailablePopup::Show(const MissionItemData& shown) {
  data = shown;
  // Show can run many times on one popup, and without this each showing would add another start
  // listener.
  startButton->onClick.RemoveAllListeners();
  startButton->onClick.AddListener([this] { OnStartButton(); }, this);
  // Zero matches an empty chosen list, which is how OnKeyBack leaves it.
  successChance = 0;
  RefreshChance();
  const int nameId = data.missionNameData.nameId;
  missionDescription->text = MissionTexts::Description(nameId);
  const MissionPlayer* record = data.Record(Player::CurrentUser());
  MissionTexts::ShowMission(*missionName, *difficultText, *rewardText, data.missionInfo, nameId,
                            record ? record->rewardIndex : 0);
  timeText->text = TextFormat::Format("Time: {0}h", data.missionInfo.durationInHours);
  for (int heroId : Player::CurrentUser().heroData.Keys()) {
    // A hero whose cell is already listed keeps it; it is switched on again without a second Init.
    if (HeroItemViewMission* cell = heroesSpawned.Find(heroId)) {
      cell->gameObject()->SetActive(true);
      continue;
    }
    // The callback may run after this loop has moved on, so heroId is captured by value.
    heroesSpawned.Add(GetCancellationTokenOnDestroy(), [this, heroId](HeroItemViewMission& cell) {
      cell.Init(
          heroId, [this](int id, bool selected) { OnAllHeroesCell(id, selected); }, false);
    });
  }
}

void MissionAvailablePopup::RefreshChance() {
  successChanceText->text = MissionRules::SuccessChanceText(ChanceFormat, successChance);
}

// The chance rises at once, without waiting for the chosen cell to come from the pool. With a
// ratioSuccess of 20, three picked heroes give 60.
void MissionAvailablePopup::OnAllHeroesCell(int heroId, bool selected) {
  if (!selected) {
    RemoveSelected(heroId);
    return;
  }
  heroesSelected.Add(GetCancellationTokenOnDestroy(), [this, heroId](HeroItemViewMission& cell) {
    // Passing true marks the cell as assigned: it shows no selection mark and stays clickable, so
    // a tap can take the hero out again.
    cell.Init(
        heroId, [this](int id, bool chosen) { OnSelectedCell(id, chosen); }, true);
  });
  successChance += data.missionInfo.ratioSuccess;
  RefreshChance();
}

// Any tap in the chosen list means removal, so the reported flag is ignored.
void MissionAvailablePopup::OnSelectedCell(int heroId, bool selected) {
  (void)selected;
  // The hero's cell in the full list must forget its selection, or the next tap there would count
  // as a deselection instead of a new pick.
  if (HeroItemViewMission* cell = heroesSpawned.Find(heroId)) cell->ResetStatus();
  RemoveSelected(heroId);
}

void MissionAvailablePopup::RemoveSelected(int heroId) {
  // The chance drops only when a cell really left the list, so a repeated call for the same hero
  // doesn't subtract twice.
  if (!heroesSelected.Remove(heroId)) return;
  successChance -= data.missionInfo.ratioSuccess;
  RefreshChance();
}

void MissionAvailablePopup::OnStartButton() {
  UserInfo& user = Player::CurrentUser();
  const MissionPlayer* slot = data.Record(user);
  // A second tap (or a stale popup) must not start the slot's mission over.
  if (!slot || slot->status != MissionStatus::Available) return;
  std::vector<int> heroIds;
  bool sentBattleHero = false;
  for (const auto& cell : heroesSelected.Cells()) {
    if (!cell) continue;
    const int heroId = cell->GetHeroId();
    // The status has to be read before SetHeroStatus below overwrites it, otherwise no hero would
    // still count as a battle hero.
    sentBattleHero = sentBattleHero || user.GetHeroStatus(heroId) == HeroStatus::Battle;
    heroIds.push_back(heroId);
    user.SetHeroStatus(heroId, HeroStatus::Mission);
  }
  if (sentBattleHero) NotificationCenter::Instance().Post(NT::UpdateHeroUI);
  // With no hero chosen the loop above changed nothing, so the popup can just show the toast and
  // stay open.
  if (heroIds.empty()) {
    ToastManager::Instance()->Show(LocalizationUtils::GetGeneralLocalized("mission_need_select_hero"),
                                   ToastVisualType::Text, {});
    return;
  }
  // Starts from a copy of the slot's record, so fields not set here, such as rewardIndex, carry
  // over.
  MissionPlayer mission = *slot;
  mission.heroIds = heroIds;
  mission.startTime = TimeManager::NowInSeconds();
  mission.status = MissionStatus::DidActive;
  user.AddMission(data.SlotIndex, mission);
  user.UpdateStatusMission(data.SlotIndex, MissionStatus::DidActive);

  const MissionStartedPopup::Data started{
      data.SlotIndex, data.missionNameData.nameId, successChanceText->text, rewardText->text, timeText->text, heroIds};
  SoundManager::Instance()->Play(SoundName::BUTTON_CLICK, false);
  OnKeyBack();
  // The mission is already recorded by now; without a scene manager only the follow-up popup is
  // left out.
  if (engine::SceneManager* scenes = manager()) scenes->ShowPopup(std::string(SceneName::MissionStartedPopup), started);
  NotificationCenter::Instance().Post(NT::UpdateMissionPopup);
}

// The cells go back to the pool, so the next showing takes fresh ones.
void MissionAvailablePopup::OnKeyBack() {
  engine::Controller::OnKeyBack();
  // Clear also cancels requests still under way, so a cell arriving after the close returns to the
  // pool instead of joining the list.
  heroesSpawned.Clear();
  heroesSelected.Clear();
}
