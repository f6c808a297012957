#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "core/Data/DataPersistenceManager.h"
#include "core/Data/Player.h"
#include "core/Persistence/FakeOnlineServices.h"
#include "core/Persistence/PersistenceFixture.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceClock.h"
#include "engine/tasks/Tasks.h"
#include "rules/GameData/ConfigDataManager.h"

// A running persistence manager over a temp data folder with the shipped design tables, a fake clock and fake
// online services.
class ManagerTest : public PersistenceTest {
 protected:
  ManagerTest() {
    engine::DeviceClock::Current().SetFake(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1) +
                                           std::chrono::hours(12));
    OnlineServices::Register(online);
    auto tables = ConfigDataManager::Instance()->InitAsync();
    engine.StepUntil([&] { return tables.IsCompleted(); });
    tables.Result();
    manager = engine::GameObject::Create("DataPersistenceManager")->AddComponent<DataPersistenceManager>();
  }

  // Runs the start-up to its end; the tick clock starts here.
  void Initialize() {
    auto init = manager->Initialize();
    engine.StepUntil([&] { return init.IsCompleted(); });
    init.Result();
  }
  UserInfo& User() { return Player::CurrentUser(); }
  // The main record as its device file holds it now.
  UserInfo FileUser() {
    return JsonService::Instance().Deserialize<UserInfo>(RijndaelCryptoAlgorithm::Decrypt(SaveText("UserInfo")));
  }

  std::shared_ptr<FakeOnlineServices> online = std::make_shared<FakeOnlineServices>();
  DataPersistenceManager* manager = nullptr;
};
