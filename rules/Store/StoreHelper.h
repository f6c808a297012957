#pragma once
#include <vector>

#include "engine/core/Sprite.h"
#include "rules/GameData/ShopConfig.h"

// Lookups into the shop table for the store slots and the offer rules.
class StoreHelper {
 public:
  static constexpr const char* IAPPackAtlas = "Atlas/iap_pack_icon";

  // The first `items` row with that id; nullptr when none.
  static const ResourcePackIAP* GetResourcePack(int id);
  static std::vector<int> GetResourcePackIDs();
  // The pack's picture, named by its id in the built-in pack atlas; none when the atlas has no such sprite.
  static engine::Sprite GetIcon(int id);
  // Rows at fixed places; nullptr when the table is shorter.
  static const GameSpeedPackIAP* GetGameSpeedPack();
  static const GameSkipAdsIAP* GetSkipAdsPack();
  static const MonsterEventPackIAP* GetSmallMonsterEventPack();
  static const MonsterEventPackIAP* GetBigMonsterEventPack();
  static std::vector<const RemoveADsIAP*> GetRemoveAdsPack(int currentAge);
  // Any store pack with a free ad claim left today.
  static bool CanStoreNotify();
  // Posts the Store red dot: on until the store tab was opened once, and while any ad claim is left.
  static void UpdateStoreNotify();

  // Fixed offers at places 0, 1, 2 and 9 of `flashSalePackIAP`; the table validation guarantees those rows.
  static const FlashSalePackIAP& GetFlashSaleOnePack();
  static const FlashSalePackIAP& GetFlashSaleTwoPack();
  static const FlashSalePackIAP& GetFlashSaleThreePack();
  static const FlashSalePackIAP& GetFlashSaleTimelinePack();
  // The rune offer row whose id is the rune id; nullptr when none.
  static const FlashSalePackIAP* GetFlashSaleByRuneId(int runeId);
  static const FlashSalePremiumIAP* GetFlashSalePremiumById(int id);
};
