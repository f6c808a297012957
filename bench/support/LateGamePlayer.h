#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "core/Data/Player.h"
#include "engine/core/EnumNames.h"
#include "rules/GameData/DesignTableOf.h"

namespace bench {

// A main record deep into the game: every collection holds every entry the shipped design tables can give it
// (all equipment, runes, skills, talents, heroes, offers, missions), at valid levels, so a loaded copy passes the
// record checks unchanged. It becomes the current player's record (the rules it runs read that one); needs the
// design tables loaded.
inline UserInfo& InstallLateGameUser() {
  Player::Instance().userInfo = std::make_unique<UserInfo>();
  Player::Instance().userInfoEvent = std::make_unique<UserInfoEvent>();
  Player::Instance().userInfoEvent->InitNewPlayer();
  UserInfo* user = &Player::CurrentUser();
  user->InitNewPlayer();
  user->ProcessData();  // the day's quests, wheel and dungeon entries
  user->BindingPlayerId = "bench-player-0001";
  user->GuestPlayerId = "bench-guest-0001";
  user->CurrentTimeLine = DesignTableOf<TimelineConfig>().GetMaxTimeline();
  user->CurPlayerAgeIndex = user->HighestEnemyAgeIndex = 3;
  user->CurFoodLevel = user->CurBaseHpLevel = 250;
  user->BattleCount = 4200;
  user->LoginCount = 365;
  user->SelectedLanguage = "en";
  user->luckyWheelData = LuckyWheelData(1, 3, 1700000000);

  for (const auto& [id, name] : engine::EnumNames<ResourceID>::values) user->SetResource(id, 987654321);
  for (const auto& [stat, name] : engine::EnumNames<StatType>::values) user->IAPBonus.Set(stat, 0.25f);
  for (const auto& [badge, name] : engine::EnumNames<BadgeType>::values) user->ClickedTab.push_back(int(badge));
  for (const auto& [skill, name] : engine::EnumNames<SkillType>::values) {
    user->UnlockSkills.Set(int(skill), SkillData(12, 15));
    if (user->activeSkills.size() < 3) user->activeSkills.push_back(int(skill));
  }

  const ShopConfig& shop = DesignTableOf<ShopConfig>();
  for (const auto& pack : shop.items) user->StorePackSaveData.Set(pack.id, StorePackData(2, true));
  for (const auto& pack : shop.flashSalePackIAP)
    user->FlashSaleSaveData().Set(pack.id, FlashSaleData(1700000000, true, FlashSalePackType::Unique, false));
  for (const auto& rune : DesignTableOf<RuneDataConfig>().items) {
    user->CurrentRunes.Set(rune.id, RuneData(7, 3));
    user->FlashSaleSaveData().Set(rune.id, FlashSaleData(1700000000, true, FlashSalePackType::Gold, true));
  }
  for (const auto& item : DesignTableOf<EquipmentDataConfig>().items)
    user->OwnedEquipments().Set(item.id, EqmData(9, 4, false));
  for (const auto& [slot, name] : engine::EnumNames<EqmSlotType>::values)
    user->OutfittedEquipments().Set(slot, DesignTableOf<EquipmentDataConfig>().items.front().id);
  for (const auto& group : DesignTableOf<TalentDataConfig>().talentTreeConfig)
    for (const auto& node : group.nodeDataItems) user->TalentData.Set(node.nodeId, TalentNodeData(group.groupIndex, 2));
  for (int heroId : DesignTableOf<HeroDataConfig>().GetHeroIds()) user->heroData.Set(heroId, HeroData());
  for (const auto& dungeon : DesignTableOf<DungeonConfig>().items)
    user->DungeonAdsSaveData.Set(dungeon.dungeonModeId, DungeonAdsData(1));

  std::vector<int> heroes = DesignTableOf<HeroDataConfig>().GetHeroIds();
  for (int slot = 0; slot < 3; ++slot) {
    MissionPlayer mission;
    mission.startTime = 1700000000 + slot;
    mission.heroIds.assign(heroes.begin(), heroes.begin() + std::min<std::size_t>(3, heroes.size()));
    mission.status = MissionStatus::DidActive;
    mission.nameId = slot + 1;
    mission.difficult = Difficult::Hard;
    user->MissionsPlayer.Set(slot, mission);
  }
  return *user;
}

}  // namespace bench
