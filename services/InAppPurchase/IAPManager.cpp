/*
 * Carries a purchase from a screen's tap to a saved grant. InitializePurchasing registers the shop
 * table's ids and gives the store a listener; nothing can be bought until OnInitialized has stored
 * both store interfaces. BuyProduct keeps one waiting callback at a time, and the store's answers
 * come back through the listener and free that slot in ProcessIAPCallback. A purchase that arrives
 * before the player's records waits in a queue that DeliverWhenLoaded empties. ProcessPurchase
 * always answers Pending, because confirming is a separate call that Deliver makes after the save.
 */
#include "services/InAppPurchase/IAPManager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "core/Data/DataPersistenceManager.h"
#include "core/Data/Player.h"
#include "engine/core/Debug.h"
#include "engine/tasks/Tasks.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/ShopConfig.h"
#include "services/Tracking/FirebaseManager.h"

namespace {

template <class Rows>
void AddIds(std::vector<std::string>& ids, const Rows& rows, bool skipEmpty) {
  for (const auto& row : rows)
    if (!skipEmpty || !row.androidPackId.empty()) ids.push_back(row.androidPackId);
}

// A table shorter than count gives what it has: count 2 on a one-row table adds one id, and an
// empty table adds none.
template <class Rows>
void AddFirstRows(std::vector<std::string>& ids, const Rows& rows, std::size_t count) {
  for (std::size_t i = 0; i < count && i < rows.size(); ++i) ids.push_back(rows[i].androidPackId);
}

// Runs one call of the store into the game, or one callback of a screen; what it throws is logged here, never
// handed back to the store.
template <class Fn>
void Guarded(Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  } catch (...) {
    engine::Debug::LogException(std::current_exception());
  }
}

// The store's listener, which may outlive the manager: a call after it was destroyed does nothing, and a purchase
// then stays pending with the store.
class StoreListener : public sdk::IStoreListener {
 public:
  explicit StoreListener(engine::Handle<IAPManager> owner) : manager(owner) {}

  void OnInitialized(std::shared_ptr<sdk::IStoreController> controller,
                     std::shared_ptr<sdk::IStoreExtensions> extensions) override {
    Guarded([&] {
      if (manager) manager->OnInitialized(std::move(controller), std::move(extensions));
    });
  }
  void OnInitializeFailed(const std::string& reason, const std::string& message) override {
    Guarded([&] {
      if (manager) manager->OnInitializeFailed(reason, message);
    });
  }
  sdk::PurchaseProcessingResult ProcessPurchase(const sdk::PurchaseEvent& purchase) override {
    // Also the answer when the manager is gone or throws, since result is replaced only after the
    // manager's call has returned.
    auto result = sdk::PurchaseProcessingResult::Pending;
    Guarded([&] {
      if (manager) result = manager->ProcessPurchase(purchase);
    });
    return result;
  }
  void OnPurchaseFailed(const sdk::StoreProduct& product, sdk::PurchaseFailureReason reason) override {
    Guarded([&] {
      if (manager) manager->OnPurchaseFailed(product, reason);
    });
  }
  void OnPurchaseFailed(const sdk::StoreProduct& product, const sdk::PurchaseFailureDescription& description) override {
    Guarded([&] {
      if (manager) manager->OnPurchaseFailed(product, description);
    });
  }
  void OnPurchaseDeferred(const sdk::StoreProduct& product) override {
    Guarded([&] {
      if (manager) manager->OnPurchaseDeferred(product);
    });
  }

 private:
  engine::Handle<IAPManager> manager;
};

constexpr std::size_t kGrantsPerFrame = 16;

// Both are needed: Deliver works on the user record, and the save that follows covers the event
// record too.
bool RecordsLoaded() { return Player::Instance().userInfo && Player::Instance().userInfoEvent; }

// Writes both records now; false when there is no persistence or the device save failed.
bool SaveNow() {
  DataPersistenceManager* persistence = DataPersistenceManager::Instance();
  if (!persistence) return false;
  try {
    persistence->ForceSaveGameData();
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("a purchase stays unconfirmed until its grant is saved: ") + e.what());
    // Deliver then skips the confirmation, so the store keeps the order and its next hand-over
    // tries the save again.
    return false;
  }
}

}  // namespace

engine::Task<void> IAPManager::InitializePurchasing() {
  if (IsInitialized()) {
    _isInitializing = false;
    co_return;
  }
  if (_isInitializing) co_return;
  // Cleared by OnInitialized, OnInitializeFailed or the catch below, so a failed start can be
  // tried again while a second call during a running start does nothing.
  _isInitializing = true;
  products = GetStoreIds();
  // Dropped so that the grants are rebuilt from the same shop table as the ids above; Registry()
  // builds them on the next use.
  registry.reset();
  std::vector<sdk::ProductDefinition> configuration;
  // Consumable for every id, so that a product can be bought again and each order waits for its
  // own confirmation.
  for (const auto& id : products) configuration.push_back({id, sdk::ProductType::Consumable});
  if (_isDebugging) engine::Debug::Log("InitializePurchasing");
  listener = std::make_shared<StoreListener>(engine::Handle<IAPManager>(this));
  try {
    sdk::Sdk::Current().Get<sdk::IStoreSdk>().Initialize(std::move(configuration), listener);
  } catch (const std::exception& e) {
    _isInitializing = false;
    engine::Debug::LogException(e);
  }
  // Completion says only that the start was asked for; IsInitialized tells whether the store has
  // answered.
  co_await engine::NextFrame(GetCancellationTokenOnDestroy());
}

std::vector<std::string> IAPManager::GetStoreIds() {
  const ShopConfig& shop = DesignTableOf<ShopConfig>();
  std::vector<std::string> ids;
  AddIds(ids, shop.items, true);
  // These two tables register their first row only, and the premium flash sale its first two;
  // further rows are left out.
  AddFirstRows(ids, shop.gameSpeedPackIAP, 1);
  AddFirstRows(ids, shop.gameSkipAdsIAP, 1);
  AddFirstRows(ids, shop.flashSalePremiumIAP, 2);
  AddIds(ids, shop.removeAdsIAPs, false);
  AddIds(ids, shop.monsterEventPackIap, true);
  AddIds(ids, shop.flashSalePackIAP, true);
  return ids;
}

void IAPManager::BuyProduct(const std::string& storeProductId, CompleteCallback callback) {
  if (CompleteMethodCallbackAction) return;
  // Filled before BuyProductID, which can fail at once and then runs the callback before this
  // method returns.
  CompleteMethodCallbackAction = Pending{storeProductId, std::move(callback)};
  BuyProductID(storeProductId);
}

void IAPManager::BuyProductID(const std::string& productId) {
  engine::Debug::Log("Buy product with id: " + productId);
  if (!IsInitialized()) {
    // Without a product to match, this answers whichever purchase is waiting, which is the one
    // BuyProduct has just stored.
    ProcessIAPCallback(IAPOperationStatus::Fail, "Store not initialized.", "");
    return;
  }
  const sdk::StoreProduct* product = GetProduct(productId);
  if (!product || !product->availableToPurchase) {
    ProcessIAPCallback(IAPOperationStatus::Fail,
                       "Not purchasing product, either is not found or is not available for purchase", "");
  } else {
    try {
      s_storeController->InitiatePurchase(productId);
    } catch (const std::exception& e) {
      engine::Debug::LogException(e);
      // A throwing call may bring no answer from the store, so the slot is freed here. The last
      // argument is the product id, as there is no order id yet.
      ProcessIAPCallback(IAPOperationStatus::Fail, sdk::ToString(sdk::PurchaseFailureReason::Unknown), productId);
    }
  }
  // Reached for an unavailable product or a failed start as well; only a click before the store is
  // initialised goes untracked.
  FirebaseManager::Instance()->TrackPurchaseClick(productId);
}

const sdk::StoreProduct* IAPManager::GetProduct(const std::string& productId) const {
  if (!IsInitialized()) return nullptr;
  for (const sdk::StoreProduct& product : s_storeController->Products())
    if (product.definition.id == productId) return &product;
  return nullptr;
}

std::string IAPManager::GetLocalizedPriceString(const std::string& productId, const std::string& deefault) {
  if (!IsInitialized()) {
    // A screen asking for many prices can call this repeatedly: while one start is under way,
    // further calls return without registering anything.
    InitializePurchasing().Forget();
    return deefault;
  }
  const sdk::StoreProduct* product = GetProduct(productId);
  return product ? product->localizedPriceString : deefault;
}

// The earn source and the buy flag change nothing here, and the result is dropped, so an unknown
// id has no effect. No order id is recorded, so telling a used code from a new one is up to the
// caller.
void IAPManager::ProcessProduct(const std::string& packageId, ResourceEarnSourceType, bool) {
  Registry().GrantPack(packageId);
}

void IAPManager::RestoreTransactions() {
  if (!IsInitialized()) return;
  Guarded([&] {
    // The flag tells only whether the request worked. The purchases themselves arrive through
    // ProcessPurchase, where an order already granted is confirmed without a second grant.
    s_storeExtensionProvider->RestoreTransactions([](bool ok) {
      if (!ok) engine::Debug::LogWarning("RestoreTransactions failed");
    });
  });
}

void IAPManager::OnInitialized(std::shared_ptr<sdk::IStoreController> controller,
                               std::shared_ptr<sdk::IStoreExtensions> extensions) {
  s_storeController = std::move(controller);
  s_storeExtensionProvider = std::move(extensions);
  _isInitializing = false;
}

void IAPManager::OnInitializeFailed(const std::string& reason, const std::string& message) {
  _isInitializing = false;
  engine::Debug::Log("InitializationFailureReason " + reason + (message.empty() ? "" : " message:" + message));
}

sdk::PurchaseProcessingResult IAPManager::ProcessPurchase(const sdk::PurchaseEvent& purchase) {
  engine::Debug::Log("START ProcessPurchase ");
  if (purchase.productId.empty()) {
    engine::Debug::LogWarning("ProcessPurchase: a purchase without its product stays pending");
    // It may be the one a screen waits for; a screen left waiting would block every later purchase.
    ProcessIAPCallback(IAPOperationStatus::Fail, "Purchase pending", "");
    return sdk::PurchaseProcessingResult::Pending;
  }
  if (!RecordsLoaded()) {
    beforeLoad.push_back(purchase);
    // Tested after the push: a size of 1 means the queue was empty and needs a new coroutine,
    // while a second or later purchase joins the one already running.
    if (beforeLoad.size() == 1) DeliverWhenLoaded().Forget();
  } else {
    Deliver(purchase);
  }
  return sdk::PurchaseProcessingResult::Pending;
}

void IAPManager::Deliver(const sdk::PurchaseEvent& purchase) {
  UserInfo& user = Player::CurrentUser();
  auto& granted = user.GrantedOrderIds;
  // The list is saved with the player record, so an order is recognised even when the store hands
  // it over again after a restart.
  const bool known = std::find(granted.begin(), granted.end(), purchase.orderId) != granted.end();
  if (!known) {
    int& count = user.Tracking.IAPCount;
    // Stops at the largest int, since adding one more would overflow.
    if (count < std::numeric_limits<int>::max()) ++count;
    // True only for the product the screen asked for. If a screen waits for product B when an old
    // purchase of A is approved, A's grant runs with false and posts its own balance change.
    const bool callerWaiting =
        CompleteMethodCallbackAction && CompleteMethodCallbackAction->productId == purchase.productId;
    // A grant that fails half-way is still recorded: handing the order over again would repeat the half done.
    Guarded([&] { Registry().GrantProduct(purchase.productId, callerWaiting); });
    // Added before SaveNow, so that the grant and its order id reach the disk in one save. A grant
    // saved without its id would be given again at the next hand-over.
    granted.push_back(purchase.orderId);
  }
  // Confirmed only once the grant is on disk; a known order may wait for a save that failed when it was granted.
  if (SaveNow()) Guarded([&] { s_storeController->ConfirmPendingPurchase(purchase.orderId); });
  // Comes after the confirmation, so nothing the screen does can hold that up. A new order reports
  // success even when the save failed, as the grant is already in memory; a known order leaves a
  // waiting screen alone.
  if (!known)
    ProcessIAPCallback(IAPOperationStatus::Success, "Purchase Successful", purchase.orderId, purchase.productId);
}

engine::Task<void> IAPManager::DeliverWhenLoaded() {
  // Destroying the manager ends both waits below. Purchases still queued were answered Pending and
  // not confirmed, so the store still holds them.
  auto token = GetCancellationTokenOnDestroy();
  co_await engine::WaitUntil(RecordsLoaded, token);
  // Each grant saves the records: a long backlog is spread over frames.
  std::size_t thisFrame = 0;
  while (!beforeLoad.empty()) {
    // With 40 purchases waiting, 16 are delivered, then 16 after the next frame and the last 8
    // after another. A queue of exactly 16 ends without an extra frame, because the loop tests for
    // empty first.
    if (thisFrame == kGrantsPerFrame) {
      thisFrame = 0;
      co_await engine::NextFrame(token);
      continue;
    }
    // Copied because pop_front destroys the element, and taken out before delivery so that one
    // that throws is not tried again in an endless loop.
    sdk::PurchaseEvent purchase = beforeLoad.front();
    beforeLoad.pop_front();
    Guarded([&] { Deliver(purchase); });
    ++thisFrame;
  }
}

void IAPManager::OnPurchaseFailed(const sdk::StoreProduct& product, sdk::PurchaseFailureReason reason) {
  // The id is passed twice: once for the callback to read, once to match the waiting purchase, so
  // a late failure of another product leaves the waiting screen untouched.
  ProcessIAPCallback(IAPOperationStatus::Fail, sdk::ToString(reason), product.definition.id, product.definition.id);
}

// Gives the screen the store's own message and no id. If the store reports one failure through
// both overloads, the first frees the slot and the second finds it empty.
void IAPManager::OnPurchaseFailed(const sdk::StoreProduct& product,
                                  const sdk::PurchaseFailureDescription& description) {
  engine::Debug::Log("Purchase FAIL + " + description.message);
  ProcessIAPCallback(IAPOperationStatus::Fail, description.message, "", product.definition.id);
}

void IAPManager::OnPurchaseDeferred(const sdk::StoreProduct& product) {
  // The payment may be approved much later; the grant then happens without this caller.
  ProcessIAPCallback(IAPOperationStatus::Fail, "Purchase pending", product.definition.id, product.definition.id);
}

void IAPManager::ProcessIAPCallback(IAPOperationStatus status, const std::string& message,
                                    const std::string& storePackId, const std::string& forProduct) {
  if (!CompleteMethodCallbackAction) return;
  // An empty forProduct skips this test and answers whatever is waiting.
  if (!forProduct.empty() && CompleteMethodCallbackAction->productId != forProduct) return;
  CompleteCallback callback = std::move(CompleteMethodCallbackAction->callback);
  CompleteMethodCallbackAction.reset();
  if (callback) Guarded([&] { callback(status, message, storePackId); });
}

// The reference holds until InitializePurchasing resets the registry, so use it at once and do not
// keep it.
const IAPGrantRegistry& IAPManager::Registry() {
  if (!registry) registry = IAPGrantRegistry::FromShop(DesignTableOf<ShopConfig>());
  return *registry;
}

void IAPManager::OnDestroy() {
  // The store keeps the listener; it must not reach this manager any more.
  listener.reset();
}
