/*
 * Simulates an app store whose purchases stay open until the game confirms them. Initialize builds
 * the product list and hands the listener a controller; purchases made through it become orders,
 * which are saved to a file and then delivered to the listener from the main loop. An order leaves
 * the list only when it is confirmed, so whatever is still open is delivered again after the next
 * initialization or on a restore. The order list is the shared state: it blocks a second purchase
 * of the same product and decides what a batch still has to deliver.
 */
#include "sdk/store/StoreSdk.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/File.h"
#include "engine/io/Digest.h"
#include "engine/io/Json.h"
#include "engine/io/SecureRandom.h"
#include "sdk/store/PurchaseSheet.h"

namespace sdk {

const char* ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
      break;
  }
  // Also reached by a value outside the enumeration.
  return "Unknown";
}

// "com.game.gem_small" reads "Gem small".
std::string MadeUpTitle(const std::string& productId) {
  // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole id is used. An id
  // ending in a dot gives an empty title, hence the check before title[0].
  std::string title = productId.substr(productId.rfind('.') + 1);
  std::replace(title.begin(), title.end(), '_', ' ');
  if (!title.empty()) title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
  return title;
}

// Forwards to the store while it lives; the game may keep these longer than the store.
class SimStoreSdk::Controller : public IStoreController {
 public:
  Controller(std::weak_ptr<SimStoreSdk> owner, std::vector<StoreProduct> list)
      : store(std::move(owner)), products(std::move(list)) {}
  const std::vector<StoreProduct>& Products() const override { return products; }
  void InitiatePurchase(const std::string& productId) override {
    if (auto s = store.lock()) s->Purchase(productId);
  }
  void ConfirmPendingPurchase(const std::string& orderId) override {
    if (auto s = store.lock()) s->Confirm(orderId);
  }

 private:
  // The store itself holds the controller through a shared_ptr, so a strong pointer back would
  // keep both alive forever.
  std::weak_ptr<SimStoreSdk> store;
  std::vector<StoreProduct> products;
};

class SimStoreSdk::Extensions : public IStoreExtensions {
 public:
  explicit Extensions(std::weak_ptr<SimStoreSdk> owner) : store(std::move(owner)) {}
  void RestoreTransactions(std::function<void(bool)> done) override {
    if (auto s = store.lock()) {
      s->Restore(std::move(done));
    } else if (done) {
      // The caller still gets an answer when the store is gone.
      done(false);
    }
  }

 private:
  std::weak_ptr<SimStoreSdk> store;
};

// A real store's ids never repeat; a count kept in a file would, once the file is lost or damaged, and the game
// would take the new purchase for one it already granted.
SimStoreSdk::SimStoreSdk(std::filesystem::path ordersFile)
    : file(std::move(ordersFile)), runId(engine::crypto::ToHex(engine::crypto::RandomBytes(8))) {
  Load();
}

SimStoreSdk::~SimStoreSdk() {
  // Confirmations made during a batch are only marked for saving; this writes them if the batch
  // did not get to its own save.
  if (unsaved) Persist();
}

void SimStoreSdk::Initialize(std::vector<ProductDefinition> products, std::shared_ptr<IStoreListener> next) {
  ++initializations;
  registered = products;
  listener = std::move(next);
  engine::Engine::Current().PostToMainThread([self = weak_from_this(), products] {
    auto store = self.lock();
    if (!store || !store->listener) return;
    if (!store->available) {
      store->listener->OnInitializeFailed("PurchasingUnavailable", "the store is not available on this device");
      return;
    }
    // Availability, prices and titles are looked up when this posted call runs, so entries set
    // right after Initialize still count. A product without an entry is available, and its made-up
    // price follows its position: index 2 gives "$2.99", index 100 gives "$0.99".
    std::vector<StoreProduct> list;
    for (std::size_t i = 0; i < products.size(); ++i) {
      const std::string& id = products[i].id;
      auto price = store->prices.find(id);
      auto open = store->availability.find(id);
      auto title = store->titles.find(id);
      list.push_back({products[i], open == store->availability.end() || open->second,
                      price != store->prices.end() ? price->second : "$" + std::to_string(i % 100) + ".99",
                      title != store->titles.end() ? title->second : MadeUpTitle(id)});
    }
    // The controller is set before the listener is told, because Find reads the products from it
    // and the listener may buy at once. Old orders come last, when the listener already has its
    // controller.
    store->controller = std::make_shared<Controller>(store, std::move(list));
    store->listener->OnInitialized(store->controller, std::make_shared<Extensions>(store));
    store->DeliverPending();
  });
}

// Clears the deferred mark and saves before delivering. If the run ends in between, the order is
// loaded as an ordinary open one and delivered after the next initialization.
void SimStoreSdk::ApproveDeferred() {
  std::vector<Order> approved;
  for (Order& order : orders)
    if (order.deferred) {
      order.deferred = false;
      approved.push_back(order);
    }
  if (approved.empty()) return;
  Persist();
  engine::Engine::Current().PostToMainThread([self = weak_from_this(), approved] {
    if (auto store = self.lock())
      for (const Order& order : approved) store->Deliver(order);
  });
}

std::vector<std::string> SimStoreSdk::UnconfirmedOrders() const {
  std::vector<std::string> ids;
  for (const Order& order : orders) ids.push_back(order.orderId);
  return ids;
}

void SimStoreSdk::Purchase(const std::string& productId) {
  // The scripted outcome is taken before any check, so a refused purchase uses up a queue entry
  // too.
  Outcome outcome = unqueued;
  if (!outcomes.empty()) {
    outcome = outcomes.front();
    outcomes.pop_front();
  }
  const StoreProduct* product = Find(productId);
  // A refused purchase skips the sheet and goes to Charge, which reports the reason. Refusal also
  // covers an unknown product, so the pointer is not null past this line.
  if (!purchaseSheet || Refusal(productId)) return Charge(productId, outcome);
  // Nothing is charged before the player has said Buy on the store's own sheet.
  PurchaseSheet::Open(product->localizedTitle, product->localizedPriceString,
                      [self = weak_from_this(), productId, outcome](PurchaseSheet::Answer answer) {
                        // Cancel goes through Charge as a failed outcome, so the listener hears of
                        // it in the same way as other failures.
                        if (auto store = self.lock())
                          store->Charge(productId, answer == PurchaseSheet::Answer::Buy
                                                       ? outcome
                                                       : Failed(PurchaseFailureReason::UserCancelled));
                      });
}

std::optional<PurchaseFailureReason> SimStoreSdk::Refusal(const std::string& productId) const {
  // One open order per product, deferred orders and those loaded from the file included. This is
  // tested first, so a product that is both pending and unavailable reports
  // ExistingPurchasePending.
  if (std::any_of(orders.begin(), orders.end(), [&](const Order& o) { return o.productId == productId; }))
    return PurchaseFailureReason::ExistingPurchasePending;
  const StoreProduct* product = Find(productId);
  if (!product || !product->availableToPurchase) return PurchaseFailureReason::ProductUnavailable;
  return std::nullopt;
}

void SimStoreSdk::Charge(const std::string& productId, Outcome outcome) {
  const StoreProduct* product = Find(productId);
  // Asked again because things may have changed while the sheet was open: with two sheets for one
  // product and Buy on both, the first records an order and the second is refused.
  const std::optional<PurchaseFailureReason> refusal = Refusal(productId);
  Order order;
  if (!refusal && (outcome.kind == Outcome::Kind::Success || outcome.kind == Outcome::Kind::Deferred)) {
    order = {"sim-order-" + runId + "-" + std::to_string(nextOrder++), productId,
             outcome.kind == Outcome::Kind::Deferred, outcome.confirmationLost, outcome.withoutProduct};
    orders.push_back(order);
    // The order is on file before the listener hears of it, so a run that ends before delivery
    // does not lose the purchase.
    Persist();
  }
  // An unknown product still needs something to report, so the listener gets one with only the id
  // filled in. A known one is copied, because the controller's list may be replaced before the
  // posted call runs.
  StoreProduct shown;
  shown.definition.id = productId;
  shown.availableToPurchase = false;
  if (product) shown = *product;
  engine::Engine::Current().PostToMainThread([self = weak_from_this(), shown, outcome, refusal, order] {
    auto store = self.lock();
    if (!store || !store->listener) return;
    if (refusal) return store->listener->OnPurchaseFailed(shown, *refusal);
    switch (outcome.kind) {
      case Outcome::Kind::Failed:
        return store->listener->OnPurchaseFailed(shown, outcome.reason);
      case Outcome::Kind::FailedWithDescription:
        return store->listener->OnPurchaseFailed(
            shown, PurchaseFailureDescription{shown.definition.id, PurchaseFailureReason::Unknown, outcome.message});
      case Outcome::Kind::Deferred:
        return store->listener->OnPurchaseDeferred(shown);
      case Outcome::Kind::Success:
        break;
    }
    store->Deliver(order);
    // The second delivery happens even if the first was confirmed; confirming it again finds no
    // order and changes nothing.
    if (outcome.deliveredTwice) store->Deliver(order);
  });
}

void SimStoreSdk::Confirm(const std::string& orderId) {
  auto order = std::find_if(orders.begin(), orders.end(), [&](const Order& o) { return o.orderId == orderId; });
  // An order with loseConfirmation stays open, so it is delivered again later. That mark is not
  // saved: after a reload the same order can be confirmed.
  if (order == orders.end() || order->deferred || order->loseConfirmation) return;
  orders.erase(order);
  ++confirmations;
  // During a batch the write is put off to the batch's end, so ten confirmations cost one write
  // instead of ten.
  if (delivering)
    unsaved = true;
  else
    Persist();
}

void SimStoreSdk::Restore(std::function<void(bool)> done) {
  engine::Engine::Current().PostToMainThread([self = weak_from_this(), done] {
    auto store = self.lock();
    // Only the first batch is delivered before done runs; the rest follows in later posted calls.
    // The result says whether the store still existed, not whether there was anything to restore.
    if (store) store->DeliverPending();
    if (done) done(store != nullptr);
  });
}

// The order must be a copy, not an element of the order list: the listener may confirm it inside
// ProcessPurchase, which erases that element while the id is still needed below. Without a
// Complete result the order stays open until Confirm is called.
void SimStoreSdk::Deliver(const Order& order) {
  if (!listener) return;
  ++purchases;
  PurchaseEvent event{order.withoutProduct ? "" : order.productId, order.orderId};
  if (listener->ProcessPurchase(event) == PurchaseProcessingResult::Complete) Confirm(order.orderId);
}

void SimStoreSdk::DeliverPending() {
  auto pending = std::make_shared<std::vector<Order>>();  // a confirmation during delivery changes the list
  // Deferred orders wait for ApproveDeferred.
  for (const Order& order : orders)
    if (!order.deferred) pending->push_back(order);
  DeliverBatch(std::move(pending), 0);
}

void SimStoreSdk::DeliverBatch(std::shared_ptr<const std::vector<Order>> pending, std::size_t from) {
  // With 25 orders and a limit of 10, for example, the calls would cover 0 to 9, 10 to 19 and 20
  // to 24.
  const std::size_t end = std::min(pending->size(), from + kDeliveriesPerFrame);
  delivering = true;
  for (std::size_t i = from; i < end; ++i) {
    const Order& order = (*pending)[i];
    // Confirmed since the batch was taken (a restore in between, or a delivery twice in the list).
    if (std::none_of(orders.begin(), orders.end(), [&](const Order& o) { return o.orderId == order.orderId; }))
      continue;
    Deliver(order);
  }
  delivering = false;
  if (unsaved) Persist();
  // Later slices work on the same shared snapshot, so orders added in the meantime are not part of
  // it.
  if (end < pending->size())
    engine::Engine::Current().PostToMainThread([self = weak_from_this(), pending, end] {
      if (auto store = self.lock()) store->DeliverBatch(pending, end);
    });
}

// The pointer leads into the current controller's list, so it must not be kept across a new
// initialization. Before the first one finishes there is no list and nothing is found.
const StoreProduct* SimStoreSdk::Find(const std::string& productId) const {
  if (!controller) return nullptr;
  for (const StoreProduct& product : controller->Products())
    if (product.definition.id == productId) return &product;
  return nullptr;
}

void SimStoreSdk::Load() {
  if (file.empty()) return;
  try {
    auto text = engine::File::ReadAllText(file);
    if (!text) return;
    auto json = engine::json::Parse(*text);
    if (!json.is_object() || !json.contains("orders") || !json["orders"].is_array())
      throw engine::json::JsonError("no order list");
    for (const auto& entry : json["orders"]) {
      // One entry without its ids rejects the whole file, while the two flags are optional and
      // default to false.
      if (!entry.is_object() || !entry.contains("orderId") || !entry["orderId"].is_string() ||
          !entry.contains("productId") || !entry["productId"].is_string())
        throw engine::json::JsonError("an order without its ids");
      orders.push_back({entry["orderId"].get<std::string>(), entry["productId"].get<std::string>(),
                        entry.value("deferred", false), false, entry.value("withoutProduct", false)});
    }
  } catch (const std::exception& e) {
    // Entries are added straight to the member, so those read before the bad one have to be
    // dropped here.
    orders.clear();
    engine::Debug::LogError("store: unreadable order file " + file.string() + ": " + e.what());
    try {
      engine::File::KeepCorruptCopy(file);
    } catch (const std::exception& moveError) {
      engine::Debug::LogError(moveError.what());
    }
  }
}

void SimStoreSdk::Persist() {
  // Cleared up front, so it also goes down when there is no file or the write fails; the next save
  // writes the full list again.
  unsaved = false;
  if (file.empty()) return;
  try {
    engine::json::Json list = engine::json::Json::array();
    for (const Order& order : orders)
      list.push_back({{"orderId", order.orderId},
                      {"productId", order.productId},
                      {"deferred", order.deferred},
                      {"withoutProduct", order.withoutProduct}});
    engine::File::WriteAllTextAtomic(file, engine::json::Dump({{"orders", list}}));
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("store: cannot keep the pending orders: ") + e.what());
  }
}

}  // namespace sdk
