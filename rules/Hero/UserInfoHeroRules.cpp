/*
 * Runs the player's hero collection: paid random draws, hero statuses and the dot on the hero tab.
 * An entry in heroData is what makes a hero owned, and its value holds the status. RandomNewHero
 * charges without looking at the balance, so CanGachaHero has to pass first.
 */
#include <vector>

#include "core/Data/UserInfo.h"
#include "core/Utilities/Constants/GameConfigUtils.h"
#include "engine/core/Random.h"
#include "rules/Common/BadgeRules.h"
#include "rules/GameData/DesignTableOf.h"

namespace {
constexpr std::int64_t HeroDrawPrice = 300;  // Essence
constexpr std::size_t HeroDrawOwnedLimit = 9;
constexpr int HeroUnlockTimeline = 14;  // the dot shows from the timeline after this one
constexpr EqmType EquipmentTypes[] = {EqmType::Weapon, EqmType::Armor, EqmType::Helmet, EqmType::Necklace,
                                      EqmType::Ring};
}  // namespace

int UserInfo::RandomNewHero() {
  std::vector<int> candidates;
  for (int heroId : DesignTableOf<HeroDataConfig>().GetHeroIds())
    if (!AcquiredHero(heroId) && heroId != GameConfigUtils::HERO_PREMIUM_ID) candidates.push_back(heroId);
  // This return comes before the charge, so a draw with no hero left costs nothing; 0 stands for
  // no hero.
  if (candidates.empty()) return 0;
  AddResource(ResourceID::Essence, -HeroDrawPrice, true);
  // The upper bound is exclusive: three candidates give an index from 0 to 2.
  int heroId = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  AddHero(heroId);
  return heroId;
}

bool UserInfo::CanGachaHero() {
  return GetResource(ResourceID::Essence) >= HeroDrawPrice && heroData.size() < HeroDrawOwnedLimit;
}

// TryAdd rather than Set, so that a hero already owned keeps its status.
void UserInfo::AddHero(int heroId) { heroData.TryAdd(heroId, ::HeroData(HeroStatus::Available)); }

void UserInfo::AddHeroPremium(int heroId) {
  AddHero(heroId);
  // A sole hero goes straight into battle; with others owned, the present choice stays.
  if (heroData.size() == 1) EquipHeroToBattle(heroId);
}

// An unowned hero also reads as Available, so this cannot serve as an ownership test.
HeroStatus UserInfo::GetHeroStatus(int heroId) const {
  const ::HeroData* hero = heroData.Find(heroId);
  return hero ? hero->heroStatus : HeroStatus::Available;
}

// Replaces the whole entry, and creates one for an id that is not owned yet.
void UserInfo::SetHeroStatus(int heroId, HeroStatus status) { heroData.Set(heroId, ::HeroData(status)); }

// Afterwards at most one hero is in battle, and none if the id is not owned. Other heroes on a
// mission stay there, but the chosen one is taken off its mission.
void UserInfo::EquipHeroToBattle(int heroId) {
  for (auto& [id, hero] : heroData) {
    if (id == heroId)
      hero.heroStatus = HeroStatus::Battle;
    else if (hero.heroStatus != HeroStatus::Mission)
      hero.heroStatus = HeroStatus::Available;
  }
}

void UserInfo::RemoveHeroFromBattle(int heroId) {
  if (::HeroData* hero = heroData.Find(heroId)) hero->heroStatus = HeroStatus::Available;
}

int UserInfo::GetBattleHeroId() const {
  for (const auto& [id, hero] : heroData)
    if (hero.heroStatus == HeroStatus::Battle) return id;
  return 0;
}

bool UserInfo::CanHeroNotify() {
  if (CurrentTimeLine <= HeroUnlockTimeline || HoldsTab(ClickedTabSession, BadgeType::Hero)) return false;
  if (!HoldsTab(ClickedTab, BadgeType::Hero) || CanGachaHero()) return true;
  for (EqmType type : EquipmentTypes)
    if (CanEquipmentNotify(type)) return true;
  // This check has its own, later timeline limit: at timeline 15 the hero dot can already show,
  // but missions cannot light it until 16.
  return CanNotifyMission();
}

void UserInfo::UpdateHeroNotify() {
  PostBadgeFlag(BadgeType::Hero, CanHeroNotify());
  UpdateGachaNotify();
}
