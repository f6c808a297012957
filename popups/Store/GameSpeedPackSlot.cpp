/*
 * Sells two single packs, looking the table row up again at each use instead of keeping it.
 * Without a row the price stays as it was and a click does nothing. Neither slot gives Buy
 * anything to run on success.
 */
#include "popups/Store/GameSpeedPackSlot.h"

#include "core/Utilities/Constants/GameConfigUtils.h"
#include "popups/Store/StorePurchase.h"
#include "rules/Store/StoreHelper.h"

void GameSpeedPackSlot::SetData() {
  if (const GameSpeedPackIAP* row = StoreHelper::GetGameSpeedPack(); row && priceTagText)
    priceTagText->text = StorePurchase::Price(*row);
}

void GameSpeedPackSlot::PurchaseOnClick() {
  if (const GameSpeedPackIAP* row = StoreHelper::GetGameSpeedPack()) StorePurchase::Buy(*row, *this, {});
}

void HeroPackSlot::SetData() { gameObject()->SetActive(false); }

void HeroPackSlot::PurchaseOnClick() {
  if (const FlashSalePremiumIAP* row = StoreHelper::GetFlashSalePremiumById(GameConfigUtils::SHOP_PREMIUM_HERO))
    StorePurchase::Buy(*row, *this, {});
}
