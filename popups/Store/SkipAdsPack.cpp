/*
 * Shows the price and remaining days of the skip-ads pack, and in the mini variant shows or hides
 * the whole slot instead. UpdateRemainDay is virtual, so the purchase callback set up in the base
 * class also hides the mini slot.
 */
#include "popups/Store/SkipAdsPack.h"

#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/Localization/LocalizeKeys.h"
#include "popups/Store/StorePurchase.h"
#include "rules/Store/StoreHelper.h"

void SkipAdsPack::SetData() {
  if (const GameSkipAdsIAP* row = StoreHelper::GetSkipAdsPack(); row && priceTagText)
    priceTagText->text = StorePurchase::Price(*row);
  UpdateRemainDay();
}

void SkipAdsPack::UpdateRemainDay() {
  if (!remainTime) return;
  // Today's date is taken without the time of day, so an expiry at midnight on the 13th gives 3
  // days throughout the 10th. Zero or less hides the label.
  const int days = (Player::CurrentUser().TimeExpireSkipAds - TimeManager::Now().Date()).Days();
  remainTime->gameObject()->SetActive(days > 0);
  if (days > 0)
    remainTime->text = LocalizationUtils::GetGeneralLocalized(LocalizeKeys::REMAIN_DAY) + ": " + std::to_string(days);
}

void SkipAdsPack::PurchaseOnClick() {
  const GameSkipAdsIAP* row = StoreHelper::GetSkipAdsPack();
  if (!row) return;
  // The store moves the end of the skip-ads time; this slot shows it.
  StorePurchase::Buy(*row, *this, [this] { UpdateRemainDay(); });
}

// The base Awake binds the buy button, so it has to be called here.
void SkipAdsMiniPack::Awake() {
  SkipAdsPack::Awake();
  gameObject()->SetActive(!Player::CurrentUser().IsSkipAds());
  SetData();
}

void SkipAdsMiniPack::OnEnable() { UpdateRemainDay(); }

void SkipAdsMiniPack::UpdateRemainDay() { gameObject()->SetActive(!Player::CurrentUser().IsSkipAds()); }
