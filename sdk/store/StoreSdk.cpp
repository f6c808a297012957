#include "sdk/store/StoreSdk.h"

#include "engine/core/Engine.h"

namespace sdk {
namespace {

class SimStoreController : public IStoreController {
 public:
  explicit SimStoreController(std::vector<StoreProduct> list) : products(std::move(list)) {}
  const std::vector<StoreProduct>& Products() const override { return products; }

 private:
  std::vector<StoreProduct> products;
};

}  // namespace

void SimStoreSdk::Initialize(std::vector<ProductDefinition> products, OnInitialized onInitialized,
                             OnInitializeFailed onFailed) {
  ++initializations;
  registered = products;
  bool ok = available;
  engine::Engine::Current().PostToMainThread([ok, products, onInitialized, onFailed] {
    if (!ok) {
      if (onFailed) onFailed("PurchasingUnavailable", "the store is not available on this device");
      return;
    }
    std::vector<StoreProduct> list;
    for (std::size_t i = 0; i < products.size(); ++i)
      list.push_back({products[i], true, "$" + std::to_string(i % 100) + ".99"});
    if (onInitialized) onInitialized(std::make_shared<SimStoreController>(std::move(list)));
  });
}

}  // namespace sdk
