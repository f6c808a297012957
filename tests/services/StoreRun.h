#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Data/DataPersistenceManager.h"
#include "core/Data/Player.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceClock.h"
#include "rules/GameData/ConfigDataManager.h"
#include "sdk/Sdk.h"
#include "services/InAppPurchase/IAPManager.h"
#include "services/OnlineServicesFacade.h"

// One run of the application over a data folder, started in the loading screen's order: the shipped tables, the
// store (which hands over the orders it still holds at once), then the player's records from the folder (a new
// player when there are none) with the autosave. Destroying a run and making another on the same folder is a
// restart; `script` sets up the run's simulated store before it starts.
class StoreRun {
 public:
  struct Answer {
    IAPOperationStatus status;
    std::string message;
    std::string storePackId;
  };

  explicit StoreRun(const std::filesystem::path& folder, const std::function<void(sdk::SimStoreSdk&)>& script = {}) {
    engine::Application::Current().persistentDataPath = folder.string();
    engine::DeviceClock::Current().SetFake(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1) +
                                           std::chrono::hours(12));
    store = std::make_shared<sdk::SimStoreSdk>(folder / sdk::SimStoreSdk::FileName);
    if (script) script(*store);
    sdk::Sdk::Current().Set<sdk::IStoreSdk>(store);
    sdk::Sdk::Current().Set<sdk::IAnalytics>(analytics);
    RegisterOnlineServices();
    Await(ConfigDataManager::Instance()->InitAsync());
    persistence = engine::GameObject::Create("DataPersistenceManager")->AddComponent<DataPersistenceManager>();
    Await(IAP().InitializePurchasing());
    Await(persistence->Initialize());
    engine.StepFrames(2);  // what the store handed over before the records were loaded is granted now
  }

  template <class T>
  T Await(engine::Task<T> task) {
    EXPECT_TRUE(engine.StepUntil([&] { return task.IsCompleted(); }, 6000));
    return task.Result();
  }
  // Buys through the facade, as a screen does, and lets the store answer.
  void Buy(const std::string& productId) {
    IAP().BuyProduct(productId, [this](IAPOperationStatus status, const std::string& message, const std::string& id) {
      answers.push_back({status, message, id});
    });
    engine.StepFrames(2);
  }
  IAPManager& IAP() { return *IAPManager::Instance(); }
  UserInfo& User() { return Player::CurrentUser(); }

  engine::Engine engine;
  std::shared_ptr<sdk::SimStoreSdk> store;
  std::shared_ptr<sdk::SimAnalytics> analytics = std::make_shared<sdk::SimAnalytics>();
  DataPersistenceManager* persistence = nullptr;
  std::vector<Answer> answers;
};
