#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "rules/GameData/ShopConfig.h"

// What every offer popup and store slot does to sell a row. The store grants the product itself (IAPManager), so a
// seller only shows the outcome.
struct StorePurchase {
  // The store's localized price, else "$" and the row's dollar price ("$0.99").
  static std::string Price(const BasePackIAP& row);
  // Plays the purchase sound and buys the row's product. A failure shows "Purchase Fail: " and the store's message
  // as a toast and changes nothing; `onSuccess` runs after the grant, only while `seller` still exists.
  static void Buy(const BasePackIAP& row, engine::Component& seller, std::function<void()> onSuccess);
};
