/*
 * Answers the store's questions from the shop table, finding rows by id or by fixed place and
 * handing them out as pointers or references instead of copies. An optional pack whose row is
 * absent yields nullptr, while a missing fixed offer throws. The store badge does not use the
 * table: it depends on the current player's saved packs and opened tabs.
 */
#include "rules/Store/StoreHelper.h"

#include <algorithm>
#include <stdexcept>

#include "core/Data/Player.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/Singleton/Singleton.h"
#include "rules/Common/BuiltInAtlas.h"
#include "rules/GameData/BaseConfig.h"
#include "rules/GameData/DesignTableOf.h"

namespace {

const ShopConfig& Shop() { return DesignTableOf<ShopConfig>(); }

struct PackIcons {
  BuiltInAtlas icons{StoreHelper::IAPPackAtlas};
};

// With one row, place 0 gives that row and place 1 gives nullptr. The pointer leads into the
// vector, so it holds only while the vector is unchanged.
template <class T>
const T* At(const std::vector<T>& rows, std::size_t place) {
  return place < rows.size() ? &rows[place] : nullptr;
}

// Throws where At would return nullptr, because its callers return a reference and cannot express
// a missing row.
const FlashSalePackIAP& FixedOffer(std::size_t place) {
  const auto& rows = Shop().flashSalePackIAP;
  if (place >= rows.size())
    throw std::out_of_range("the shop table has no fixed offer row at place " + std::to_string(place));
  return rows[place];
}

}  // namespace

const ResourcePackIAP* StoreHelper::GetResourcePack(int id) {
  return FirstOrNull(Shop().items, [&](const ResourcePackIAP& row) { return row.id == id; });
}

std::vector<int> StoreHelper::GetResourcePackIDs() {
  std::vector<int> ids;
  for (const auto& row : Shop().items) ids.push_back(row.id);
  return ids;
}

engine::Sprite StoreHelper::GetIcon(int id) { return Singleton::Of<PackIcons>().icons.GetSprite(std::to_string(id)); }

const GameSpeedPackIAP* StoreHelper::GetGameSpeedPack() { return At(Shop().gameSpeedPackIAP, 0); }
const GameSkipAdsIAP* StoreHelper::GetSkipAdsPack() { return At(Shop().gameSkipAdsIAP, 0); }
const MonsterEventPackIAP* StoreHelper::GetSmallMonsterEventPack() { return At(Shop().monsterEventPackIap, 0); }
const MonsterEventPackIAP* StoreHelper::GetBigMonsterEventPack() { return At(Shop().monsterEventPackIap, 1); }

std::vector<const RemoveADsIAP*> StoreHelper::GetRemoveAdsPack(int currentAge) {
  return Shop().GetRemoveAdsPacks(currentAge);
}

bool StoreHelper::CanStoreNotify() {
  for (const auto& [id, pack] : Player::CurrentUser().StorePackSaveData)
    if (pack.adsCountRemain > 0) return true;
  return false;
}

void StoreHelper::UpdateStoreNotify() {
  const auto& clicked = Player::CurrentUser().ClickedTab;
  // ClickedTab holds tabs as integers, hence the cast before the search.
  bool neverOpened = std::find(clicked.begin(), clicked.end(), static_cast<int>(BadgeType::Store)) == clicked.end();
  // The condition groups as (neverOpened || CanStoreNotify()) ? 1 : 0. The 0 is posted too, so a
  // dot that no longer applies is cleared.
  NotificationCenter::Instance().PostBadge(BadgeType::Store, neverOpened || CanStoreNotify() ? 1 : 0);
}

const FlashSalePackIAP& StoreHelper::GetFlashSaleOnePack() { return FixedOffer(0); }
const FlashSalePackIAP& StoreHelper::GetFlashSaleTwoPack() { return FixedOffer(1); }
const FlashSalePackIAP& StoreHelper::GetFlashSaleThreePack() { return FixedOffer(2); }
// Place 9 needs a table of at least ten rows.
const FlashSalePackIAP& StoreHelper::GetFlashSaleTimelinePack() { return FixedOffer(9); }

const FlashSalePackIAP* StoreHelper::GetFlashSaleByRuneId(int runeId) {
  return FirstOrNull(Shop().flashSalePackIAP, [&](const FlashSalePackIAP& row) { return row.id == runeId; });
}

const FlashSalePremiumIAP* StoreHelper::GetFlashSalePremiumById(int id) {
  return FirstOrNull(Shop().flashSalePremiumIAP, [&](const FlashSalePremiumIAP& row) { return row.id == id; });
}
