/*
 * Keeps the player's saved state for store packs: ad claims left and whether a pack is bought. The
 * Init methods add the entries that the other methods look up, and those methods skip a pack that
 * has no entry. Claiming lowers the count, resetting restores it from the table, and the end of a
 * monster event undoes what its packs gave.
 */
#include "core/Data/UserInfo.h"
#include "core/Utilities/Constants/GameConfigUtils.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/Stat/StatHelper.h"
#include "rules/Store/StoreHelper.h"

void UserInfo::InitAdsPackData() {
  for (const ResourcePackIAP& row : DesignTableOf<ShopConfig>().items)
    if (row.freeAdsNumber > 0) StorePackSaveData.TryAdd(row.id, StorePackData(row.freeAdsNumber, false));
}

void UserInfo::InitMonsterEvent() {
  for (const MonsterEventPackIAP& row : DesignTableOf<ShopConfig>().monsterEventPackIap)
    StorePackSaveData.TryAdd(row.id, StorePackData(0, false));
}

void UserInfo::InitPremiumPack() {
  StorePackSaveData.TryAdd(GameConfigUtils::SHOP_PREMIUM_HERO, StorePackData(0, false));
}

// The count is not tested here, so callers must check that a claim is left, as ResourcePackSlot
// does; from 0 it would drop to -1.
void UserInfo::HandleAds(int packId) {
  const ResourcePackIAP* row = StoreHelper::GetResourcePack(packId);
  StorePackData* entry = StorePackSaveData.Find(packId);
  if (!row || !entry) return;
  entry->adsCountRemain -= 1;
  AddResource(row->rewardResource.resourceType, row->rewardResource.value, false);
}

void UserInfo::ResetAdsPackData(int packId) {
  const ResourcePackIAP* row = StoreHelper::GetResourcePack(packId);
  StorePackData* entry = StorePackSaveData.Find(packId);
  if (!row || !entry) return;
  entry->adsCountRemain = row->freeAdsNumber;
}

void UserInfo::ResetMonsterEventPack() {
  bool bonusChanged = false;
  for (const MonsterEventPackIAP& row : DesignTableOf<ShopConfig>().monsterEventPackIap) {
    StorePackData* entry = StorePackSaveData.Find(row.id);
    if (!entry || !entry->isPurchased) continue;
    // Clearing the flag along with the bonuses means that a second call finds nothing to take
    // back.
    entry->isPurchased = false;
    // Subtracts only this pack's share, so what other purchases added to the same stat stays: 0.75
    // with a pack bonus of 0.5 leaves 0.25. A zero bonus or a stat without an entry changes
    // nothing and does not call for a cache reset.
    auto takeBack = [&](StatType stat, float bonus) {
      float* value = IAPBonus.Find(stat);
      if (bonus == 0 || !value) return;
      *value -= bonus;
      bonusChanged = true;
    };
    takeBack(StatType::BonusMonsterCoinGained, row.bonusMonsterCoinGained);
    takeBack(StatType::BonusMonsterFoodGained, row.bonusMonsterFoodGained);
  }
  // Like every other change of bought bonuses, so no stale stat table outlives the event.
  if (bonusChanged) StatHelper::ResetCache();
}
