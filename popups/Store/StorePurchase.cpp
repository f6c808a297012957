/*
 * Gives the store slots one way to price and buy a row, both keyed by the row's androidPackId.
 */
#include "popups/Store/StorePurchase.h"

#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Constants/SoundName.h"
#include "core/Utilities/Sound/SoundManager.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Handle.h"
#include "services/InAppPurchase/IAPManager.h"

std::string StorePurchase::Price(const BasePackIAP& row) {
  return IAPManager::Instance()->GetLocalizedPriceString(row.androidPackId, TextFormat::Format("${0}", row.priceInUsd));
}

void StorePurchase::Buy(const BasePackIAP& row, engine::Component& seller, std::function<void()> onSuccess) {
  SoundManager::Instance()->Play(SoundName::UPGRADE, false);
  // The result arrives through a callback, by which time the seller may be gone. The handle is
  // tested before onSuccess, so sellers can capture this in it. The failure toast does not depend
  // on the seller, and an empty onSuccess is skipped.
  engine::Handle<engine::Component> alive(&seller);
  IAPManager::Instance()->BuyProduct(
      row.androidPackId, [alive, onSuccess](IAPOperationStatus status, const std::string& message, const std::string&) {
        if (status != IAPOperationStatus::Success) {
          ToastManager::Instance()->Show("Purchase Fail: " + message, ToastVisualType::Text, nullptr);
          return;
        }
        if (alive && onSuccess) onSuccess();
      });
}
