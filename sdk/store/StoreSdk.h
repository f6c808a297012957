#pragma once
#include <functional>
#include <memory>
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
};

// What the store hands over once it is initialised.
class IStoreController {
 public:
  virtual ~IStoreController() = default;
  virtual const std::vector<StoreProduct>& Products() const = 0;
};

// The app stores' purchasing service. It answers an initialisation later, on the main loop, through exactly one of
// the two callbacks.
class IStoreSdk {
 public:
  using OnInitialized = std::function<void(std::shared_ptr<IStoreController>)>;
  using OnInitializeFailed = std::function<void(const std::string& reason, const std::string& message)>;

  virtual ~IStoreSdk() = default;
  virtual void Initialize(std::vector<ProductDefinition> products, OnInitialized onInitialized,
                          OnInitializeFailed onFailed) = 0;
};

// Scripted store: available or not. Prices are "$0.99"-style texts made up from the product's position.
class SimStoreSdk : public IStoreSdk {
 public:
  void Initialize(std::vector<ProductDefinition> products, OnInitialized onInitialized,
                  OnInitializeFailed onFailed) override;

  bool available = true;
  int initializations = 0;
  std::vector<ProductDefinition> registered;  // the products of the last initialisation
};

}  // namespace sdk
