#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct StoreProduct {
  ProductDefinition definition;
  bool availableToPurchase = true;
  std::string localizedPriceString;
  std::string localizedTitle;
};

// A completed purchase the store hands to the game; it stays pending with the store until its order is confirmed.
// An empty product id stands for an event whose product the store could not name.
struct PurchaseEvent {
  std::string productId;
  std::string orderId;
};

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
const char* ToString(PurchaseFailureReason reason);

struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

// What the game answers for a purchase: Complete lets the store forget it now, Pending keeps it until the order is
// confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

// What the store hands over once it is initialised: the catalogue, the purchase flow and the confirmations.
class IStoreController {
 public:
  virtual ~IStoreController() = default;
  virtual const std::vector<StoreProduct>& Products() const = 0;
  // The answer comes later through the listener: ProcessPurchase, OnPurchaseFailed or OnPurchaseDeferred.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Tells the store that the order was delivered; it is not handed over again.
  virtual void ConfirmPendingPurchase(const std::string& orderId) = 0;
};

// The store's extra services, handed over with the controller.
class IStoreExtensions {
 public:
  virtual ~IStoreExtensions() = default;
  // Hands every pending purchase to the listener again; `done` reports whether the store could be asked.
  virtual void RestoreTransactions(std::function<void(bool ok)> done) = 0;
};

// The game's side of the store. Every call arrives on the main loop.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                             std::shared_ptr<IStoreExtensions> extensions) = 0;
  virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& description) = 0;
  // The payment waits for someone's approval; the purchase arrives through ProcessPurchase once approved.
  virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

// The app stores' purchasing service. It answers an initialisation later, on the main loop.
class IStoreSdk {
 public:
  virtual ~IStoreSdk() = default;
  virtual void Initialize(std::vector<ProductDefinition> products, std::shared_ptr<IStoreListener> listener) = 0;
};

// Scripted store. Each purchase takes the next queued outcome (`unqueued` when none is queued) and is answered on the
// next frame; with `purchaseSheet` on, it first shows the store's purchase sheet and waits for the player's Buy (the
// outcome then) or Cancel ("UserCancelled"). Orders not confirmed yet are kept in a JSON file of the data folder and
// handed over again after each initialisation and on restore, as a real store does after a crash, at most
// kDeliveriesPerFrame a frame; a product with such an order is refused ("ExistingPurchasePending"). Order ids are
// "sim-order-<run>-<n>": a random id of this store's run and a count from 1, so they never repeat across runs,
// whatever became of the file. It must be owned by a shared pointer (answers go to it through a weak one). Prices are
// "$0.99"-style texts made up from the product's position unless set, titles made up from the id ("gem_small" reads
// "Gem small").
class SimStoreSdk : public IStoreSdk, public std::enable_shared_from_this<SimStoreSdk> {
 public:
  static constexpr const char* FileName = "StorePurchases.json";
  // Each hand-over makes the game save its records; a long backlog is spread over frames.
  static constexpr std::size_t kDeliveriesPerFrame = 16;

  struct Outcome {
    enum class Kind { Success, Failed, FailedWithDescription, Deferred };
    Kind kind = Kind::Success;
    PurchaseFailureReason reason = PurchaseFailureReason::UserCancelled;
    std::string message;            // the description of FailedWithDescription
    bool deliveredTwice = false;    // a success handed to the game twice in a row
    bool confirmationLost = false;  // the game's confirmation of this order never reaches the store
    bool withoutProduct = false;    // the store hands the success over without naming its product
  };
  static Outcome Success() { return {}; }
  static Outcome Failed(PurchaseFailureReason reason) {
    Outcome o;
    o.kind = Outcome::Kind::Failed;
    o.reason = reason;
    return o;
  }
  static Outcome FailedWithDescription(std::string message) {
    Outcome o;
    o.kind = Outcome::Kind::FailedWithDescription;
    o.message = std::move(message);
    return o;
  }
  static Outcome Deferred() {
    Outcome o;
    o.kind = Outcome::Kind::Deferred;
    return o;
  }

  // An empty path keeps the orders for this run only. An unreadable file is kept as a .corrupt copy.
  explicit SimStoreSdk(std::filesystem::path ordersFile = {});
  // Writes a confirmation still waiting for the end of its frame's deliveries.
  ~SimStoreSdk() override;

  void Initialize(std::vector<ProductDefinition> products, std::shared_ptr<IStoreListener> listener) override;
  // Approves every deferred payment: each becomes a pending order handed to the listener.
  void ApproveDeferred();
  // The orders the store still holds, pending or deferred, oldest first.
  std::vector<std::string> UnconfirmedOrders() const;
  // The random part of this run's order ids.
  const std::string& RunId() const { return runId; }

  bool available = true;
  bool purchaseSheet = false;
  std::deque<Outcome> outcomes;
  Outcome unqueued = Success();
  std::map<std::string, bool> availability;   // per product id; a product not named is available
  std::map<std::string, std::string> prices;  // per product id; a product not named gets a made-up price
  std::map<std::string, std::string> titles;  // per product id; a product not named gets a made-up title
  int initializations = 0;
  int purchases = 0;                          // purchases handed to the game, redeliveries included
  int confirmations = 0;                      // confirmations that reached the store
  std::vector<ProductDefinition> registered;  // the products of the last initialisation

 private:
  class Controller;
  class Extensions;
  struct Order {
    std::string orderId;
    std::string productId;
    bool deferred = false;
    bool loseConfirmation = false;  // this run only
    bool withoutProduct = false;
  };

  void Purchase(const std::string& productId);
  void Charge(const std::string& productId, Outcome outcome);
  std::optional<PurchaseFailureReason> Refusal(const std::string& productId) const;
  void Confirm(const std::string& orderId);
  void Restore(std::function<void(bool)> done);
  void Deliver(const Order& order);
  void DeliverPending();
  void DeliverBatch(std::shared_ptr<const std::vector<Order>> pending, std::size_t from);
  const StoreProduct* Find(const std::string& productId) const;
  void Load();
  void Persist();

  std::filesystem::path file;
  std::vector<Order> orders;
  std::string runId;
  std::uint64_t nextOrder = 1;
  bool delivering = false;  // within a batch of deliveries, which writes the file once at its end
  bool unsaved = false;     // a confirmation not written yet
  std::shared_ptr<IStoreListener> listener;
  std::shared_ptr<Controller> controller;
};

}  // namespace sdk
