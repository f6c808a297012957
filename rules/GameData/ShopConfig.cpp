/*
 * Loads the shop's purchasable packs, one list per kind, and finds them by store product id or by
 * age. Every pack's Read first fills the shared store fields through ReadBase and then its own.
 * The product lookups all use one template, so they share the same matching rule and give nullptr
 * for an unknown product. Results point into the loaded lists and must not outlive them or a
 * reload.
 */
#include "rules/GameData/ShopConfig.h"

#include <algorithm>

namespace {

// Works for any row type with an androidPackId, the only field compared. The whole string must be
// equal, including case, and the first matching row wins.
template <class Row>
const Row* ByProductId(const std::vector<Row>& rows, const std::string& storeProductId) {
  return FirstOrNull(rows, [&](const Row& row) { return row.androidPackId == storeProductId; });
}

}  // namespace

// Fills the fields common to all packs in place. A new pack type has to call this from its Read,
// or the product lookup cannot match its rows.
void BasePackIAP::ReadBase(const TableReader& r) {
  androidPackId = r.String("androidPackId");
  iosPackId = r.String("iosPackId");
  priceInUsd = r.Float("priceInUsd");
}

ResourcePackIAP ResourcePackIAP::Read(const TableReader& r) {
  ResourcePackIAP d;
  d.ReadBase(r);
  d.id = r.Int("id");
  d.rewardResource = r.Resource("rewardResource");
  d.freeAdsNumber = r.Int("freeAdsNumber");
  return d;
}

GameSpeedPackIAP GameSpeedPackIAP::Read(const TableReader& r) {
  GameSpeedPackIAP d;
  d.ReadBase(r);
  d.timeToWatchAds = r.Int("timeToWatchAds");
  return d;
}

GameSkipAdsIAP GameSkipAdsIAP::Read(const TableReader& r) {
  GameSkipAdsIAP d;
  d.ReadBase(r);
  d.timeActive = r.Int("timeActive");
  return d;
}

RemoveADsIAP RemoveADsIAP::Read(const TableReader& r) {
  RemoveADsIAP d;
  d.ReadBase(r);
  d.age = r.Int("age");
  d.rewards = r.Resources("rewards");
  return d;
}

MonsterEventPackIAP MonsterEventPackIAP::Read(const TableReader& r) {
  MonsterEventPackIAP d;
  d.ReadBase(r);
  d.id = r.Int("id");
  d.rewardResource = r.Resource("rewardResource");
  d.bonusMonsterCoinGained = r.Float("bonusMonsterCoinGained");
  d.bonusMonsterFoodGained = r.Float("bonusMonsterFoodGained");
  return d;
}

FlashSalePackIAP FlashSalePackIAP::Read(const TableReader& r) {
  FlashSalePackIAP d;
  d.ReadBase(r);
  d.id = r.Int("id");
  d.runeId = r.IntArray("runeId");
  d.resourceData = r.Resources("resourceData");
  d.packDuration = r.Int("packDuration");
  return d;
}

FlashSalePremiumIAP FlashSalePremiumIAP::Read(const TableReader& r) {
  FlashSalePremiumIAP d;
  d.ReadBase(r);
  d.id = r.Int("id");
  d.rewardId = r.Int("rewardId");
  d.packDuration = r.Int("packDuration");
  return d;
}

// The keys must match the table's spelling exactly; note "monsterEventPackIap" and
// "removeAdsIAPs", which end differently from the rest.
void ShopConfig::ReadMore(const TableReader& root) {
  gameSpeedPackIAP = root.Rows("gameSpeedPackIAP", &GameSpeedPackIAP::Read);
  monsterEventPackIap = root.Rows("monsterEventPackIap", &MonsterEventPackIAP::Read);
  flashSalePackIAP = root.Rows("flashSalePackIAP", &FlashSalePackIAP::Read);
  flashSalePremiumIAP = root.Rows("flashSalePremiumIAP", &FlashSalePremiumIAP::Read);
  gameSkipAdsIAP = root.Rows("gameSkipAdsIAP", &GameSkipAdsIAP::Read);
  removeAdsIAPs = root.Rows("removeAdsIAPs", &RemoveADsIAP::Read);
}

// Resource packs are the base class's own rows, so this searches `items` rather than a list filled
// by ReadMore.
const ResourcePackIAP* ShopConfig::GetResourcePack(const std::string& storeProductId) const {
  return ByProductId(items, storeProductId);
}

const RemoveADsIAP* ShopConfig::GetRemoveAdsPack(const std::string& storeProductId) const {
  return ByProductId(removeAdsIAPs, storeProductId);
}

const GameSkipAdsIAP* ShopConfig::GetSkipAdsPack(const std::string& storeProductId) const {
  return ByProductId(gameSkipAdsIAP, storeProductId);
}

const FlashSalePackIAP* ShopConfig::GetFlashSalePack(const std::string& storeProductId) const {
  return ByProductId(flashSalePackIAP, storeProductId);
}

std::vector<const RemoveADsIAP*> ShopConfig::GetRemoveAdsPacks(int currentAge) const {
  // Ages outside 1 to 6 use the nearest end: age 9 gets the packs of age 6, and age 0 those of age
  // 1.
  int age = std::clamp(currentAge, 1, 6);
  std::vector<const RemoveADsIAP*> packs;
  // Several packs may share an age, so all matches are kept in table order; the result is empty
  // when there are none.
  for (const RemoveADsIAP& row : removeAdsIAPs)
    if (row.age == age) packs.push_back(&row);
  return packs;
}
