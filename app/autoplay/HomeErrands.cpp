#include "app/autoplay/HomeErrands.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/Data/Player.h"
#include "home/UpgradeTab/EvolutionTab.h"
#include "modes/Dungeon/DungeonMode.h"

namespace {

// A person saves the coins for the next age while they win (evolving starts the levels over) and upgrades after
// a loss, or when no evolution is offered: at the last age of a timeline, or past the ages offered yet.
bool UpgradesWanted(const RecentPlay& recent) {
  const UserInfo& user = Player::CurrentUser();
  return !recent.campaignWon || user.IsMaxAgeInCurrentTimeline() ||
         user.CurPlayerAgeIndex >= EvolutionTab::ComingSoonAge;
}

struct Dungeon {
  const DungeonMode& (*mode)();
  std::string_view kind;  // as the battle reports name it
};
constexpr Dungeon kDungeons[] = {
    {DungeonMode::Zombie, "zombie"}, {DungeonMode::Legend, "legend"}, {DungeonMode::Boss, "boss"}};

// A dungeon is entered with a key only (no ad entries), at most once between two campaign battles (a lost run keeps
// its key: a person who cannot win a stage goes back to the campaign to grow stronger), and the dungeons with keys
// take turns, from the one after the dungeon run last.
template <std::size_t dungeon>
bool DungeonWanted(const RecentPlay& recent) {
  if (recent.lastKind != "campaign") return false;
  const std::size_t count = std::size(kDungeons);
  std::size_t next = 0;
  for (std::size_t i = 0; i < count; ++i)
    if (kDungeons[i].kind == recent.lastDungeon) next = i + 1;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = (next + k) % count;
    if (kDungeons[i].mode().Keys() > 0) return i == dungeon;
  }
  return false;
}

bool AnyDungeonKey() {
  return std::any_of(std::begin(kDungeons), std::end(kDungeons), [](const Dungeon& d) { return d.mode().Keys() > 0; });
}

// The side trips between two campaign battles take turns: the event (while it runs), then a dungeon (with a key).
bool EventWanted(const RecentPlay& recent) {
  return recent.lastKind == "campaign" && (recent.lastSideTrip != "monster" || !AnyDungeonKey());
}

// On the event's own screen: one event battle a visit; after it the event's coins go to its own upgrades and the
// player goes back to the campaign.
bool BeforeEventBattle(const RecentPlay& recent) { return recent.lastKind != "monster"; }
bool AfterEventBattle(const RecentPlay& recent) { return recent.lastKind == "monster"; }

constexpr std::string_view kEventScreen = "MonsterHomeScene";

}  // namespace

void RecentPlay::Note(const BattleRecord& battle) {
  lastKind = battle.kind;
  if (battle.kind == "campaign") {
    campaignWon = battle.won;
    return;
  }
  lastSideTrip = battle.kind;
  if (battle.kind != "monster") lastDungeon = battle.kind;
}

const std::vector<HomeErrand>& HomeErrands() {
  static const std::vector<HomeErrand> errands{
      // The daily rewards on the home screen: the wheel's free spin (stopped at once, its prize taken) and the
      // seven-day login's claim of the day.
      {{}, {"LuckyWheelButton", "SpinButton", "StopPanel", "collectButton"}},
      {{}, {"SevenDayLoginButton", "BtClaim"}},
      {{"UpgradeTab", "EvolutionTab"}, {"EvolveButton"}},  // evolves, or travels from the last age
      {{"UpgradeTab", "EnhanceTab"}, {"PurchaseButton"}},  // unlocks the age's units
      {{"UpgradeTab", "EnhanceTab"}, {"FoodUpgradeButton", "BaseHpUpgradeButton"}, UpgradesWanted},
      {{"BattleTab"}, {"ButtonQuest"}},  // claims a finished daily quest
      // The event's button on the battle page opens its hub; the hub's enter button takes the player to the event.
      {{"BattleTab"}, {"MonsterEventButton", "EventQuestPopup/EnterButton"}, EventWanted},
      // The card opens the dungeon's entry popup; its enter button starts the run (the skip talent's auto-complete
      // finishes a stage already won without a fight).
      {{"DungeonTab"},
       {"ZombieCard/EnterButton", "ZombieModeInfoPopup/AutoCompleteButton", "ZombieModeInfoPopup/EnterButton"},
       DungeonWanted<0>},
      {{"DungeonTab"}, {"LegendCard/EnterButton", "LegendModeInfoPopup/EnterButton"}, DungeonWanted<1>},
      {{"DungeonTab"},
       {"BossCard/EnterButton", "BossModeInfoPopup/AutoCompleteButton", "BossModeInfoPopup/EnterButton"},
       DungeonWanted<2>},
      {{"BattleTab"}, {"BattleButton"}},
      // The event's screen: its upgrades with the event's coins, one battle, then back home through the hub.
      {{"MonsterUpgradeTab", "MonsterEvolveTab"}, {"EvolveButton"}, AfterEventBattle, kEventScreen},
      {{"MonsterUpgradeTab", "MonsterEnhanceTab"},
       {"PurchaseButton", "FoodUpgradeButton", "BaseHpUpgradeButton"},
       AfterEventBattle,
       kEventScreen},
      {{"MonsterBattleTab"}, {"BattleButton"}, BeforeEventBattle, kEventScreen},
      {{}, {"BackButton", "EventQuestPopup/ExitButton"}, AfterEventBattle, kEventScreen},
  };
  return errands;
}
