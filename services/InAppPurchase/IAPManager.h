#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "engine/tasks/Task.h"
#include "sdk/Sdk.h"
#include "services/InAppPurchase/IAPGrantRegistry.h"
#include "services/InAppPurchase/IAPOperationStatus.h"

// Connects the game to the app stores' purchasing service: registers every product of the shop table, starts
// purchases for the screens and grants what the store hands over.
//
// Every product is granted here, through the grant registry, exactly once per store order: a known order id is
// only confirmed again; a new one is counted, granted, recorded in the player record and saved, and only then
// confirmed, so a crash or a failed save before that point makes the store hand the order over again at the next
// start instead of losing it. The screens' callbacks only close, fly and relabel.
class IAPManager : public PersistentMonoSingleton<IAPManager> {
 public:
  // (status, message, storePackId): the order id on success.
  using CompleteCallback = std::function<void(IAPOperationStatus, const std::string&, const std::string&)>;

  bool _isDebugging = false;
  std::vector<std::string> products;  // the ids registered by the last initialisation

  // Nothing when the store is initialised or an initialisation is under way; otherwise registers the products as
  // consumables and starts the store, completing one frame later; the store answers through OnInitialized or
  // OnInitializeFailed.
  engine::Task<void> InitializePurchasing();
  bool IsInitialized() const { return s_storeController != nullptr && s_storeExtensionProvider != nullptr; }
  // The store product ids of the shop table, in registration order; empty ids of optional rows are skipped.
  static std::vector<std::string> GetStoreIds();

  // Starts a purchase; the callback runs once with its outcome. Ignored, and its callback never runs, while another
  // purchase has not called back.
  void BuyProduct(const std::string& storeProductId, CompleteCallback callback);
  // The registered product; none when the store is not initialised or does not know the id.
  const sdk::StoreProduct* GetProduct(const std::string& productId) const;
  // The store's price text; `deefault` while the store is not initialised (which starts an initialisation) or does
  // not know the product.
  std::string GetLocalizedPriceString(const std::string& productId, const std::string& deefault);
  // A gift code's pack: grants a resource or remove-ads pack of that id; there is no store order to confirm.
  void ProcessProduct(const std::string& packageId, ResourceEarnSourceType earnSource, bool isBuy);
  // Asks the store to hand over every purchase it still holds.
  void RestoreTransactions();

  // ---- the store's listener ----
  void OnInitialized(std::shared_ptr<sdk::IStoreController> controller,
                     std::shared_ptr<sdk::IStoreExtensions> extensions);
  void OnInitializeFailed(const std::string& reason, const std::string& message);
  sdk::PurchaseProcessingResult ProcessPurchase(const sdk::PurchaseEvent& purchase);
  void OnPurchaseFailed(const sdk::StoreProduct& product, sdk::PurchaseFailureReason reason);
  void OnPurchaseFailed(const sdk::StoreProduct& product, const sdk::PurchaseFailureDescription& description);
  void OnPurchaseDeferred(const sdk::StoreProduct& product);

 protected:
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  struct Pending {
    std::string productId;
    CompleteCallback callback;
  };

  void BuyProductID(const std::string& productId);
  // Runs the waiting callback once, taken out first so that a throwing or re-entrant callback frees the slot.
  // With a product id, only the callback of that product's purchase runs.
  void ProcessIAPCallback(IAPOperationStatus status, const std::string& message, const std::string& storePackId,
                          const std::string& forProduct = {});
  void Deliver(const sdk::PurchaseEvent& purchase);
  engine::Task<void> DeliverWhenLoaded();
  const IAPGrantRegistry& Registry();

  std::shared_ptr<sdk::IStoreController> s_storeController;
  std::shared_ptr<sdk::IStoreExtensions> s_storeExtensionProvider;
  std::shared_ptr<sdk::IStoreListener> listener;
  std::optional<Pending> CompleteMethodCallbackAction;
  std::optional<IAPGrantRegistry> registry;
  std::deque<sdk::PurchaseEvent> beforeLoad;  // handed over before the player record was loaded
  bool _isInitializing = false;
};
