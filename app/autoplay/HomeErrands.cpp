#include "app/autoplay/HomeErrands.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/Data/LuckyWheelData.h"
#include "core/Data/Player.h"
#include "core/Utilities/Constants/SceneName.h"
#include "home/UpgradeTab/EvolutionTab.h"
#include "modes/Dungeon/DungeonMode.h"
#include "rules/Equipment/EqmHelper.h"
#include "rules/Equipment/EquipmentEngageData.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/DungeonHelper.h"
#include "rules/GameData/EquipmentDataConfig.h"
#include "rules/Rune/RuneHelper.h"
#include "rules/Skill/SkillHelper.h"
#include "rules/Skill/SkillSlots.h"

namespace {

// A person saves the coins for the next age while they win (evolving starts the levels over) and upgrades after
// a loss, or when no evolution is offered: at the last age of a timeline, or past the ages offered yet.
bool UpgradesWanted(const RecentPlay& recent) {
  const UserInfo& user = Player::CurrentUser();
  return !recent.campaignWon || user.IsMaxAgeInCurrentTimeline() ||
         user.CurPlayerAgeIndex >= EvolutionTab::ComingSoonAge;
}

bool WatchesAds(const RecentPlay& recent) { return recent.persona != Persona::Free; }
bool NoAds(const RecentPlay& recent) { return recent.persona == Persona::Free; }

// The daily rewards' buttons show a red dot while they hold something to take: the wheel a spin (a free one, or one
// for an ad to a player who watches them), the seven-day login the day's claim. Without it their popups offer
// nothing, and a visit that opened them anyway cost the bot more looks than the rest of its errands together.
LuckyWheelData Spins() { return Player::CurrentUser().luckyWheelData.value_or(LuckyWheelData()); }
bool FreeSpin(const RecentPlay&) { return Spins().freeSpinNumber > 0; }
bool AnySpin(const RecentPlay&) { return Spins().freeSpinNumber > 0 || Spins().adsSpinNumber > 0; }
bool ClaimToday(const RecentPlay&) { return Player::CurrentUser().SeventDayLoginHasNotify(); }

// The draws: gems go to runes, the ten-fold draw first (a tenth cheaper a rune); essence goes to a new hero while
// one is left to draw, then to skills, the ten-fold draw first. Nothing is kept back: these are the only sinks of
// the two currencies the player uses.
bool Affords(const ResourceData& price) { return Player::CurrentUser().EnoughCost(price); }
bool TenRunes(const RecentPlay&) { return Affords(RuneHelper::GetCostBigGacha()); }
bool OneRune(const RecentPlay&) { return Affords(RuneHelper::GetCostSmallGacha()); }
bool NewHero(const RecentPlay&) { return Player::CurrentUser().CanGachaHero(); }
bool SkillDraw(const ResourceData& price) {
  UserInfo& user = Player::CurrentUser();
  return !user.CanGachaHero() && !user.IsAllSkillMaxLevel() && user.EnoughCost(price);
}
bool TenSkills(const RecentPlay&) { return SkillDraw(SkillHelper::GetCostGachaBigSkill()); }
bool OneSkill(const RecentPlay&) { return SkillDraw(SkillHelper::GetCostGachaSmallSkill()); }

// A rune or skill whose fragments reach its next level is levelled up; owned skills fill the empty battle slots, as
// many as the timeline opens (equipping into a full set swapped the skills round on every visit).
bool RuneLevelUp(const RecentPlay&) {
  for (const auto& [id, rune] : Player::CurrentUser().CurrentRunes)
    if (RuneHelper::CanUpgradeRune(id)) return true;
  return false;
}
bool SkillLevelUp(const RecentPlay&) {
  for (const auto& [id, skill] : Player::CurrentUser().UnlockSkills)
    if (SkillHelper::CanUpgradeSkill(id)) return true;
  return false;
}
bool FreeSkillSlot(const RecentPlay&) {
  const UserInfo& user = Player::CurrentUser();
  if (user.activeSkills.size() >= static_cast<std::size_t>(GetMaxActiveSkills(user.CurrentTimeLine))) return false;
  for (const auto& [id, skill] : user.UnlockSkills)
    if (!user.IsSkillActive(id)) return true;
  return false;
}

// Equipment: each slot of the hero page wears the best free item of its type by the game's own order (the
// inventory's: highest rarity first) when that is of a higher rarity than the item worn there; an item holding the
// fragments of its next level is levelled up (free: its fragments are the price).
struct EqmSlot {
  std::string_view name;  // the slot's widget on the hero page
  EqmSlotType slot;
  EqmType type;
};
constexpr EqmSlot kEqmSlots[] = {{"MainWeaponSlot", EqmSlotType::MainWeapon, EqmType::Weapon},
                                 {"SubWeaponSlot", EqmSlotType::SubWeapon, EqmType::Weapon},
                                 {"ArmorSlot", EqmSlotType::Armor, EqmType::Armor},
                                 {"HelmetSlot", EqmSlotType::Helmet, EqmType::Helmet},
                                 {"NecklaceSlot", EqmSlotType::Necklace, EqmType::Necklace},
                                 {"RingSlot", EqmSlotType::Ring, EqmType::Ring}};

template <std::size_t slot>
bool BetterItem(const RecentPlay&) {
  UserInfo& user = Player::CurrentUser();
  const EqmSlot& s = kEqmSlots[slot];
  const auto& table = DesignTableOf<EquipmentDataConfig>();
  const int worn = user.GetActiveEqmId(s.slot);
  for (int id : user.GetEqmIdsByType(s.type))
    if (!user.CheckEqmEquipped({s.slot, id})) return worn == 0 || table.GetRarityById(id) > table.GetRarityById(worn);
  return false;
}

// The slot opens its inventory; the inventory's first free row is the best free item, whose popup equips it.
template <std::size_t slot>
HomeErrand EquipBest() {
  const std::string name(kEqmSlots[slot].name);
  return {
      "upgrades",
      {"GachaTab", "HeroTab"},
      {name + "/NoEqmButton", name + "/ActiveEqmButton", "ScrollRect/EqmInfoItemView", "EquipEngagementPopup/EquipEqm"},
      BetterItem<slot>};
}

bool EqmLevelUp(const RecentPlay&) {
  for (const auto& [id, item] : Player::CurrentUser().OwnedEquipments())
    if (EqmHelper::CanUpgradeEquipment(id)) return true;
  return false;
}

// Talent tokens go one level at a time into the nodes open to them, in the page's order.
bool Talents(const RecentPlay&) { return Player::CurrentUser().GetResource(ResourceID::TalentToken) > 0; }

// A hero free to fight and none in battle: the first free one the popup lists goes in. While every hero is away on
// a mission no hero page offers the button, and looking through them all was the spender's largest errand.
bool NoBattleHero(const RecentPlay&) {
  const UserInfo& user = Player::CurrentUser();
  if (user.GetBattleHeroId() != 0) return false;
  for (const auto& [id, hero] : user.heroData)
    if (hero.heroStatus == HeroStatus::Available) return true;
  return false;
}

// The missions board is looked at while a hero is owned: finished missions are collected (failed ones dismissed)
// and a mission not started is started with every hero not away.
bool Missions(const RecentPlay&) { return !Player::CurrentUser().heroData.empty(); }

// A spender buys one resource pack of the store a day, the first it lists (the smallest gem pack).
bool PackToday(const RecentPlay& recent) {
  return recent.persona == Persona::Spender && !recent.doneToday.count("packs");
}

struct Dungeon {
  const DungeonMode& (*mode)();
  std::string_view kind;  // as the battle reports name it
  int aboveTimeline;      // its card stays locked up to this timeline
};
constexpr Dungeon kDungeons[] = {{DungeonMode::Zombie, "zombie", DungeonHelper::ZombieAboveTimeline},
                                 {DungeonMode::Legend, "legend", DungeonHelper::LegendAboveTimeline},
                                 {DungeonMode::Boss, "boss", DungeonHelper::BossAboveTimeline}};

bool CanEnter(const Dungeon& d, const RecentPlay& recent) {
  if (Player::CurrentUser().CurrentTimeLine <= d.aboveTimeline) return false;
  return d.mode().Keys() > 0 || (WatchesAds(recent) && d.mode().Ads() > 0);
}

// A dungeon is entered with a key (or, by a player who watches ads, with an ad entry once no key is left), at most
// once between two campaign battles (a lost run keeps its key: a person who cannot win a stage goes back to the
// campaign to grow stronger), and the dungeons that can be entered take turns, from the one after the dungeon run
// last.
template <std::size_t dungeon>
bool DungeonWanted(const RecentPlay& recent) {
  if (recent.lastKind != "campaign") return false;
  const std::size_t count = std::size(kDungeons);
  std::size_t next = 0;
  for (std::size_t i = 0; i < count; ++i)
    if (kDungeons[i].kind == recent.lastDungeon) next = i + 1;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = (next + k) % count;
    if (CanEnter(kDungeons[i], recent)) return i == dungeon;
  }
  return false;
}

bool AnyDungeon(const RecentPlay& recent) {
  return std::any_of(std::begin(kDungeons), std::end(kDungeons), [&](const Dungeon& d) { return CanEnter(d, recent); });
}

// The side trips between two campaign battles take turns: the event (while it runs), then a dungeon.
bool EventWanted(const RecentPlay& recent) {
  return recent.lastKind == "campaign" && (recent.lastSideTrip != "monster" || !AnyDungeon(recent));
}

// On the event's own screen: one event battle a visit; after it the event's coins go to its own upgrades and the
// player goes back to the campaign.
bool BeforeEventBattle(const RecentPlay& recent) { return recent.lastKind != "monster"; }
bool AfterEventBattle(const RecentPlay& recent) { return recent.lastKind == "monster"; }

constexpr std::string_view kHome = SceneName::HomeScene;
constexpr std::string_view kEventScreen = SceneName::MonsterHomeScene;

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

const std::vector<std::string>& PopupAnswers(Persona persona) {
  // A player who watches ads doubles a battle's coins for one; a spender also buys the offers that open (the rune
  // offers after a draw, the timeline and premium offers).
  static const std::vector<std::string> none, ads{"DoubleGoldPopup/DoubleCollectButton"},
      spender{"DoubleGoldPopup/DoubleCollectButton", "*FlashSale*/purchaseButton", "*Offer*/purchaseButton"};
  switch (persona) {
    case Persona::Free:
      return none;
    case Persona::Ads:
      return ads;
    case Persona::Spender:
      return spender;
  }
  return none;
}

std::string_view SheetAnswer(Persona persona) {
  return persona == Persona::Spender ? "PurchaseSheet/BuyButton" : "PurchaseSheet/CancelButton";
}

const std::vector<HomeErrand>& HomeErrands() {
  static const std::vector<HomeErrand> errands{
      // The daily rewards on the home screen: the wheel's free spin (stopped at once, its prize taken; a player who
      // watches ads also spins for an ad and doubles a prize for one) and the seven-day login's claim of the day.
      {"wheel", {}, {"LuckyWheelButton", "SpinButton", "StopPanel", "collectButton"}, NoAds, kHome, FreeSpin},
      {"wheel",
       {},
       {"LuckyWheelButton", "SpinButton", "SpinAdsButton", "StopPanel", "RewardCollectX2", "collectButton"},
       WatchesAds,
       kHome,
       AnySpin},
      // Once the day's reward is claimed the other days' buttons only toast: they are not tapped.
      {"login", {}, {"SevenDayLoginButton", "BtClaim"}, ClaimToday},
      {"evolution", {"UpgradeTab", "EvolutionTab"}, {"EvolveButton"}},  // evolves, or travels from the last age
      {"upgrades", {"UpgradeTab", "EnhanceTab"}, {"PurchaseButton"}},   // unlocks the age's units
      {"upgrades", {"UpgradeTab", "EnhanceTab"}, {"FoodUpgradeButton", "BaseHpUpgradeButton"}, UpgradesWanted},
      {"upgrades", {"UpgradeTab", "EnhanceTab"}, {"FoodUpgradeAdsButton", "BaseHpUpgradeAdsButton"}, WatchesAds},
      {"quests", {"BattleTab"}, {"ButtonQuest"}},  // claims a finished daily quest
      // The gacha pages: the draws, then what they brought put to use.
      {"draws", {"GachaTab", "HeroTab"}, {"NoHeroButton", "HeroInfoButton", "RandomHeroButton"}, NewHero},
      {"heroes",
       {"GachaTab", "HeroTab"},
       {"NoHeroButton", "HeroInfoButton", "HeroInfoItemView", "EquipHero"},
       NoBattleHero},
      {"missions",
       {"GachaTab", "HeroTab"},
       {"MissionButton", "CollectButton", "DismissButton", "MissionItem*/OpenButton",
        "AllHeroesContainer/HeroItemViewMission*", "StartButton"},
       Missions},
      {"draws", {"GachaTab", "RuneTab"}, {"TabRune_content/BigGachaButton"}, TenRunes},
      {"draws", {"GachaTab", "RuneTab"}, {"TabRune_content/SmallGachaButton"}, OneRune},
      {"upgrades", {"GachaTab", "RuneTab"}, {"RuneSlot+UpgradeNotify", "RuneInfoPopup/UpgradeButton"}, RuneLevelUp},
      {"draws", {"GachaTab", "SkillTab"}, {"TabSkill_content/BigGachaButton"}, TenSkills},
      {"draws", {"GachaTab", "SkillTab"}, {"TabSkill_content/SmallGachaButton"}, OneSkill},
      {"upgrades", {"GachaTab", "SkillTab"}, {"TabSkill_content/Card*", "SkillInfoPopup/UpgradeButton"}, SkillLevelUp},
      {"upgrades", {"GachaTab", "SkillTab"}, {"TabSkill_content/Card*", "SkillInfoPopup/EquipButton"}, FreeSkillSlot},
      EquipBest<0>(),
      EquipBest<1>(),
      EquipBest<2>(),
      EquipBest<3>(),
      EquipBest<4>(),
      EquipBest<5>(),
      // A slot of the item's type opens the inventory, where its card shows the level-up mark.
      {"upgrades",
       {"GachaTab", "HeroTab"},
       {"NoEqmButton", "ActiveEqmButton", "ScrollRect/EqmInfoItemView+UpgradeNotify",
        "EquipEngagementPopup/UpgradeEqm"},
       EqmLevelUp},
      {"upgrades", {"GachaTab", "TalentTab"}, {"TalentNode*", "UpgradeTalentNodePopup/UpgradeButton"}, Talents},
      {"packs", {"StoreTab"}, {"ResourcePacks/purchaseButton"}, PackToday},
      // The event's button on the battle page opens its hub; the hub's enter button takes the player to the event.
      {"event", {"BattleTab"}, {"MonsterEventButton", "EventQuestPopup/EnterButton"}, EventWanted},
      // The card opens the dungeon's entry popup; its enter button starts the run (the skip talent's auto-complete
      // finishes a stage already won without a fight).
      {"dungeons",
       {"DungeonTab"},
       {"ZombieCard/EnterButton", "ZombieModeInfoPopup/AutoCompleteButton", "ZombieModeInfoPopup/EnterButton"},
       DungeonWanted<0>},
      {"dungeons", {"DungeonTab"}, {"LegendCard/EnterButton", "LegendModeInfoPopup/EnterButton"}, DungeonWanted<1>},
      {"dungeons",
       {"DungeonTab"},
       {"BossCard/EnterButton", "BossModeInfoPopup/AutoCompleteButton", "BossModeInfoPopup/EnterButton"},
       DungeonWanted<2>},
      {"battle", {"BattleTab"}, {"BattleButton"}},
      // The event's screen: its upgrades with the event's coins, one battle, then back home through the hub.
      {"event", {"MonsterUpgradeTab", "MonsterEvolveTab"}, {"EvolveButton"}, AfterEventBattle, kEventScreen},
      {"event",
       {"MonsterUpgradeTab", "MonsterEnhanceTab"},
       {"PurchaseButton", "FoodUpgradeButton", "BaseHpUpgradeButton"},
       AfterEventBattle,
       kEventScreen},
      {"event", {"MonsterBattleTab"}, {"BattleButton"}, BeforeEventBattle, kEventScreen},
      {"event", {}, {"BackButton", "EventQuestPopup/ExitButton"}, AfterEventBattle, kEventScreen},
  };
  return errands;
}
