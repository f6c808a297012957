/*
 * Draws the event army's evolution page and carries out the evolution. ReloadUI clears the badges,
 * sets the title and picks one of two views: the complete army, or the current and next age with a
 * price. The age comes from the event record, but the price is checked against the main user's
 * balance. EvolveOnClick repeats the checks on current data, since the drawn button may be out of
 * date.
 */
#include "home/MonsterUpgrade/MonsterEvolveTab.h"

#include "core/Data/Player.h"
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

namespace {

const std::vector<AgeData>& EventAges() { return DesignTableOf<MonsterTimelineConfig>().items; }

// The event age row of a 1-based age index; none outside the table.
const AgeData* EventAge(int ageIndex) {
  const auto& ages = EventAges();
  // In a table of 5 ages, index 1 gives the first row and 5 the last, while 0 and 6 give null.
  // Callers can therefore ask for the age after the last one and test the result.
  if (ageIndex < 1 || ageIndex > static_cast<int>(ages.size())) return nullptr;
  return &ages[static_cast<std::size_t>(ageIndex - 1)];
}

}  // namespace

MonsterEvolveTab::MonsterEvolveTab() : EvolvePage(SceneName::MonsterStateInfoPopup) {}

MonsterEvolveTab* MonsterEvolveTab::Build(engine::Transform* pages) {
  return EvolvePage::Build<MonsterEvolveTab>(pages, "MonsterEvolveTab");
}

void MonsterEvolveTab::ReloadUI() {
  auto& hub = NotificationCenter::Instance();
  // Opening the page counts as having seen the news, so both badges go out whether or not the
  // evolution can be paid.
  hub.PostBadge(BadgeType::MonsterEvolution, 0);
  hub.PostBadge(BadgeType::MonsterUpgrade, 0);
  hub.Post(NT::UpdateTitleUI,
           Hashtable{{HashTableData::TitleText, LocalizationUtils::GetGeneralLocalized("evolve_tab_title")}});
  if (Player::CurrentUserEvent().IsMaxAgeInCurrentTimeline())
    ShowMaxView();
  else
    ShowEvolveView();
}

void MonsterEvolveTab::ShowMaxView() {
  currentStateIcon->sprite = SpriteHelper::LoadSprite("Sprites/sprite-ui-monster-event-icon");
  currentStateName->text = "";
  nextStateIcon->gameObject()->SetActive(false);
  UpgradeWidgets::SetButton(*evolveButton, false);
  // The price text doubles as the maximum note, in a larger font; ShowEvolveView sets the size
  // back for a price.
  evolvePriceTag->text = LocalizationUtils::GetGeneralLocalized("max_level");
  evolvePriceTag->fontSize = MaxLevelFontSize;
  description->text = LocalizationUtils::GetGeneralLocalized("monster_event_description");
}

void MonsterEvolveTab::ShowEvolveView() {
  const int ageIndex = Player::CurrentUserEvent().CurPlayerAgeIndex;
  const AgeData* current = EventAge(ageIndex);
  const AgeData* next = EventAge(ageIndex + 1);
  // Both rows are needed to draw the step from one age to the next; if either is missing, the
  // widgets stay as they were.
  if (!current || !next) return;
  DrawAges(*current, *next);
  // The price of an evolution stands in the row of the age being left, not in that of the age
  // being reached.
  const ResourceData& price = current->evolveData;
  const std::int64_t balance = Player::CurrentUser().GetResource(price.resourceType);
  // An exact balance is enough: at a price of 50, a balance of 50 enables the button with a white
  // price, 49 disables it with a red one.
  UpgradeWidgets::SetButton(*evolveButton, balance >= price.value);
  evolvePriceTag->text = LocalizationUtils::GetGeneralLocalized(
      "evolve_age_monster_button", std::string(balance < price.value ? "red" : "white"), price.value);
  evolvePriceTag->fontSize = PriceFontSize;
}

void MonsterEvolveTab::EvolveOnClick() {
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  UserInfoEvent& event = Player::CurrentUserEvent();
  const AgeData* current = EventAge(event.CurPlayerAgeIndex);
  // Tested before the price is read, because current is null for an age outside the table.
  if (event.IsMaxAgeInCurrentTimeline() || !current) return;
  // The evolve rule pays without looking: a stale tap must not take the balance below 0.
  if (Player::CurrentUser().GetResource(current->evolveData.resourceType) < current->evolveData.value) return;
  // The popup opens from the evolve callback, not straight after the call, so it is tied to the
  // evolution itself.
  event.EvolvePlayerState(
      [] { engine::SceneManager::Instance()->ShowPopup(std::string(SceneName::MonsterStateInfoPopup), true); });
}
