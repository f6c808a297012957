/*
 * Runs the player's step to the next age or, from a timeline's last age, to the next timeline.
 * ReloadUI and EvolveOnClick split on the same test, IsMaxAgeInCurrentTimeline, so view and action
 * follow one rule. ReloadUI also stores the step's reward in _rewardData, and Travel and Evolve
 * grant that stored list, so a redraw must come before the click. Both steps test their conditions
 * again at the tap before they change the user.
 */
#include "home/UpgradeTab/EvolutionTab.h"

#include <string>

#include "core/Data/Player.h"
#include "core/Haptic/HapticController.h"
#include "core/Scenes/PopupManager.h"
#include "core/UI/Sprites/SpriteHelper.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "engine/scenes/SceneManager.h"
#include "home/UpgradeTab/UpgradeWidgets.h"
#include "rules/GameData/DesignTableOf.h"
#include "services/Tracking/FirebaseManager.h"
#include "widgets/Rows/TimelineReward.h"

namespace {

constexpr int TravelEssence = 120;
constexpr int EvolveEssence = 80;
constexpr float WarningFontSize = 55;

// Turns a missing age into an exception, so callers can use the result without a null test. The
// reference is to the object GetAgeData returned, not to a copy.
const AgeData& AgeAt(int ageIndex) {
  const UserInfo& user = Player::CurrentUser();
  const AgeData* age = DesignTableOf<TimelineConfig>().GetAgeData(user.CurrentTimeLine, ageIndex);
  if (!age)
    throw std::out_of_range("timeline " + std::to_string(user.CurrentTimeLine) + " has no age " +
                            std::to_string(ageIndex));
  return *age;
}

void SetActive(const engine::Component* widget, bool active) {
  if (widget) widget->gameObject()->SetActive(active);
}

}  // namespace

EvolutionTab::EvolutionTab() : EvolvePage(SceneName::StateInfoPopup) {}

EvolutionTab* EvolutionTab::Build(engine::Transform* pages) {
  auto* page = EvolvePage::Build<EvolutionTab>(pages, "EvolutionTab");
  engine::Transform* t = page->transform();
  page->nextStateIconComing = engine::GameObject::Create("NextStateIconComing", t);
  page->comingButton = AddButton(t, "ComingButton");
  page->timeLineText = AddWidget<engine::Text>(t, "TimeLineText");
  page->skillRewardText = AddWidget<engine::Text>(t, "SkillRewardText");
  return page;
}

// Timeline 1 pays nothing. In timeline 2 evolving pays nothing, but its last age gives 120 Essence
// for the travel. Timelines 3 to 5 give 80 per evolution and 120 for the travel, and from 6 on the
// travel adds one TalentToken. The last-age test must stand before the timeline 2 test, or the
// travel from timeline 2 would lose its reward.
std::vector<ResourceData> EvolutionTab::GetResourceData() {
  const UserInfo& user = Player::CurrentUser();
  const int timeline = user.CurrentTimeLine;
  if (timeline <= 1) return {};
  if (user.IsMaxAgeInCurrentTimeline()) {
    std::vector<ResourceData> reward{{ResourceID::Essence, TravelEssence}};
    if (timeline >= 6) reward.push_back({ResourceID::TalentToken, 1});
    return reward;
  }
  if (timeline == 2) return {};
  return {{ResourceID::Essence, EvolveEssence}};
}

void EvolutionTab::ReloadUI() {
  auto& hub = NotificationCenter::Instance();
  hub.PostBadge(BadgeType::Evolution, 0);
  hub.PostBadge(BadgeType::Upgrade, 0);
  hub.Post(NT::UpdateTitleUI,
           Hashtable{{HashTableData::TitleText, LocalizationUtils::GetGeneralLocalized("evolve_tab_title")}});
  const UserInfo& user = Player::CurrentUser();
  timeLineText->text = LocalizationUtils::GetGeneralLocalized("time_line", user.CurrentTimeLine);
  _rewardData = GetResourceData();
  // An empty list blanks the label, which may still hold the text of an earlier step.
  skillRewardText->text = _rewardData.empty() ? "" : TimelineReward::Text(_rewardData);
  if (user.IsMaxAgeInCurrentTimeline())
    ShowTravelView();
  else
    ShowEvolveView();
}

void EvolutionTab::ShowTravelView() {
  const UserInfo& user = Player::CurrentUser();
  currentStateIcon->sprite = SpriteHelper::LoadSprite("Sprites/NewTimeline");
  currentStateName->text = LocalizationUtils::GetGeneralLocalized("new_time_line");
  SetActive(nextStateIcon.Get(), false);
  evolvePriceTag->text = LocalizationUtils::GetGeneralLocalized("travel_time_line_button");
  UpgradeWidgets::SetButton(*evolveButton, user.CanTravelTimeline);
  if (user.CanTravelTimeline) {
    UpgradeWidgets::SetDescription(
        *description, LocalizationUtils::GetGeneralLocalized("travel_description", user.CurrentTimeLine + 1),
        DescriptionFontSize, DescriptionColor());
  } else {
    const TimelineScaleData* timeline = DesignTableOf<TimelineConfig>().GetTimelineData(user.CurrentTimeLine);
    UpgradeWidgets::SetDescription(
        *description,
        LocalizationUtils::GetGeneralLocalized("travel_requirement", timeline ? timeline->numberAgeInTimeline : 0),
        WarningFontSize, engine::Color::red());
  }
}

void EvolutionTab::ShowEvolveView() {
  UserInfo& user = Player::CurrentUser();
  const AgeData& current = AgeAt(user.CurPlayerAgeIndex);
  // A following age must be in the table even for the coming-soon view, since AgeAt throws without
  // one; ReloadUI keeps the timeline's last age away from here.
  DrawAges(current, AgeAt(user.CurPlayerAgeIndex + 1));
  const ResourceData& price = current.evolveData;
  const std::int64_t balance = user.GetResource(price.resourceType);
  // An index of 3 still offers the step to 4. From 4 on, the evolve button and the next icon give
  // way to the coming-soon widgets, and no price is drawn.
  const bool comingSoon = user.CurPlayerAgeIndex >= ComingSoonAge;
  SetActive(comingButton.Get(), comingSoon);
  SetActive(evolveButton.Get(), !comingSoon);
  SetActive(nextStateIcon.Get(), !comingSoon);
  nextStateIconComing->SetActive(comingSoon);
  if (comingSoon) return;
  UpgradeWidgets::SetButton(*evolveButton, balance >= price.value);
  // The tag's colour goes in as a text argument and mirrors the button's test: a balance of 99
  // against a price of 100 gives red, 100 gives white.
  evolvePriceTag->text = LocalizationUtils::GetGeneralLocalized(
      "evolve_age_button", std::string(balance < price.value ? "red" : "white"), price.value);
}

// An icon load may end after ShowEvolveView has returned; without this answer it would turn the
// hidden next icon back on.
bool EvolutionTab::ShowsLoadedIcon(bool isCurrent) const {
  return isCurrent || Player::CurrentUser().CurPlayerAgeIndex < ComingSoonAge;
}

void EvolutionTab::EvolveOnClick() {
  HapticController::Instance()->VibrateOne(HapticLevel::HARD);
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  if (Player::CurrentUser().IsMaxAgeInCurrentTimeline())
    Travel();
  else
    Evolve();
}

void EvolutionTab::Travel() {
  UserInfo& user = Player::CurrentUser();
  if (user.CurrentTimeLine >= DesignTableOf<TimelineConfig>().GetMaxTimeline()) {
    PopupManager::Instance()->ShowComingSoonPopup({}, {});
    return;
  }
  // A stale tap must not travel before the player may.
  if (!user.CanTravelTimeline) return;
  // Granted before the travel zeroes the coins.
  TimelineReward::Grant(_rewardData);
  user.TravelTimeline();
  // With the permission cleared, a later call of Travel stops at the test above until the flag is
  // set again.
  user.CanTravelTimeline = false;
  engine::Handle<engine::SceneManager> scenes(engine::SceneManager::Instance());
  scenes->ShowPopup(std::string(SceneName::TravelTimelinePopup), {}, {}, [scenes] {
    if (scenes) scenes->ShowPopup(std::string(SceneName::StateInfoPopup));
  });
}

void EvolutionTab::Evolve() {
  UserInfo& user = Player::CurrentUser();
  if (user.CurPlayerAgeIndex >= ComingSoonAge) return;
  const ResourceData price = AgeAt(user.CurPlayerAgeIndex).evolveData;
  const std::int64_t balance = user.GetResource(price.resourceType);
  // The evolve rule pays without looking: a stale tap must not take the balance below 0.
  if (balance < price.value) return;
  // The balance was read before the reward and the payment, so the event reports what the player
  // held beforehand.
  FirebaseManager::Instance()->TrackSpendResourceEvent("Resource", "Coin", "Coin", "Upgrade", "upgrade_evolution",
                                                       price.value, balance);
  TimelineReward::Grant(_rewardData);
  user.EvolvePlayerState(
      [] { engine::SceneManager::Instance()->ShowPopup(std::string(SceneName::StateInfoPopup), true); });
}
