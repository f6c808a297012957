#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "engine/tasks/Task.h"
#include "sdk/Sdk.h"

// Connects the game to the app stores' purchasing service: registers every product of the shop table.
class IAPManager : public PersistentMonoSingleton<IAPManager> {
 public:
  bool _isDebugging = false;
  std::vector<std::string> products;  // the ids registered by the last initialisation

  // Nothing when the store is initialised; otherwise registers the products as consumables and starts the store,
  // completing one frame later; the store answers through OnInitialized or OnInitializeFailed.
  engine::Task<void> InitializePurchasing();
  bool IsInitialized() const { return s_storeController != nullptr; }
  // The store product ids of the shop table, in registration order; empty ids of optional rows are skipped.
  static std::vector<std::string> GetStoreIds();

  void OnInitialized(std::shared_ptr<sdk::IStoreController> controller);
  void OnInitializeFailed(const std::string& reason, const std::string& message);

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  std::shared_ptr<sdk::IStoreController> s_storeController;
  bool _isInitializing = false;
};
