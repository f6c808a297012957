/*
 * Sells the fixed timeline offer. Each showing reads the pack and its saved record afresh, starts
 * the countdown if time is left and sets the price. The popup closes when the countdown ends or
 * once a purchase has been shown.
 */
#include "popups/FlashSale/FlashSaleTimelinePopup.h"

#include "core/Data/Player.h"
#include "core/UI/RewardVisual/ResourceVisualDisplayer.h"
#include "core/UI/WidgetBuild.h"
#include "popups/Store/StorePurchase.h"
#include "rules/Store/StoreHelper.h"

engine::Controller* FlashSaleTimelinePopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<FlashSaleTimelinePopup>();
  popup->packDescription = AddWidget<engine::Text>(root.transform(), "packDescription");
  popup->AddOfferWidgets(root, "packTimeText", "priceTag");
  return popup;
}

void FlashSaleTimelinePopup::OnShow() { ReloadUI(); }

void FlashSaleTimelinePopup::ReloadUI() {
  const FlashSalePackIAP& pack = StoreHelper::GetFlashSaleTimelinePack();
  if (const FlashSaleData* record = Player::CurrentUser().FlashSaleSaveData().Find(pack.id)) {
    const std::int64_t remaining = record->SecondsLeft(pack.packDuration);
    // The price below is set even when no countdown starts.
    if (remaining > 0) StartCountdown(remaining);
  }
  if (priceTag) priceTag->text = StorePurchase::Price(pack);
}

// Through the manager: a popup only hidden would keep the back key.
void FlashSaleTimelinePopup::OnCountdownEnd() { CloseSelf(); }

void FlashSaleTimelinePopup::OnClickPurchase() {
  const FlashSalePackIAP& pack = StoreHelper::GetFlashSaleTimelinePack();
  // The store credits the resources; each flies to its counter from the balance it had before.
  StorePurchase::Buy(pack, *this, [this, pack] {
    UserInfo& user = Player::CurrentUser();
    // The balance already includes the purchase here, so the amount is taken off to get the
    // starting value: with 500 now and 200 bought, the counter starts from 300.
    for (const ResourceData& entry : pack.resourceData)
      ResourceVisualDisplayer::Instance()->ShowVisualResources(entry, engine::Vector3::zero(), 0.2f,
                                                               user.GetResource(entry.resourceType) - entry.value);
    CloseSelf();
  });
}
