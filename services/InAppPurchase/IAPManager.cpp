#include "services/InAppPurchase/IAPManager.h"

#include "core/Data/DesignTableOf.h"
#include "engine/core/Debug.h"
#include "engine/tasks/Tasks.h"
#include "rules/GameData/ShopConfig.h"

namespace {

template <class Rows>
void AddIds(std::vector<std::string>& ids, const Rows& rows, bool skipEmpty) {
  for (const auto& row : rows)
    if (!skipEmpty || !row.androidPackId.empty()) ids.push_back(row.androidPackId);
}

template <class Rows>
void AddFirstRows(std::vector<std::string>& ids, const Rows& rows, std::size_t count) {
  for (std::size_t i = 0; i < count && i < rows.size(); ++i) ids.push_back(rows[i].androidPackId);
}

}  // namespace

engine::Task<void> IAPManager::InitializePurchasing() {
  if (IsInitialized()) {
    _isInitializing = false;
    co_return;
  }
  _isInitializing = true;
  products = GetStoreIds();
  std::vector<sdk::ProductDefinition> configuration;
  for (const auto& id : products) configuration.push_back({id, sdk::ProductType::Consumable});
  if (_isDebugging) engine::Debug::Log("InitializePurchasing");
  engine::Handle<IAPManager> self(this);
  sdk::Sdk::Current().Get<sdk::IStoreSdk>().Initialize(
      std::move(configuration),
      [self](std::shared_ptr<sdk::IStoreController> controller) {
        if (self) self->OnInitialized(std::move(controller));
      },
      [self](const std::string& reason, const std::string& message) {
        if (self) self->OnInitializeFailed(reason, message);
      });
  co_await engine::NextFrame(GetCancellationTokenOnDestroy());
}

std::vector<std::string> IAPManager::GetStoreIds() {
  const ShopConfig& shop = DesignTableOf<ShopConfig>();
  std::vector<std::string> ids;
  AddIds(ids, shop.items, true);
  AddFirstRows(ids, shop.gameSpeedPackIAP, 1);
  AddFirstRows(ids, shop.gameSkipAdsIAP, 1);
  AddFirstRows(ids, shop.flashSalePremiumIAP, 2);
  AddIds(ids, shop.removeAdsIAPs, false);
  AddIds(ids, shop.monsterEventPackIap, true);
  AddIds(ids, shop.flashSalePackIAP, true);
  return ids;
}

void IAPManager::OnInitialized(std::shared_ptr<sdk::IStoreController> controller) {
  s_storeController = std::move(controller);
}

void IAPManager::OnInitializeFailed(const std::string& reason, const std::string& message) {
  engine::Debug::Log("InitializationFailureReason " + reason + (message.empty() ? "" : " message:" + message));
}
