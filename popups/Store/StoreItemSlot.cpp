/*
 * Binds the buy button to the subclass's PurchaseOnClick; a button not set before Awake stays
 * unbound.
 */
#include "popups/Store/StoreItemSlot.h"

void StoreItemSlot::Awake() {
  if (purchaseButton) purchaseButton->onClick.AddListener([this] { PurchaseOnClick(); }, this);
}
