/*
 * Sets up the world the service tests run in: data folder, clock, design tables, player records
 * and simulated SDKs. The constructor builds it in that order, and a derived fixture's constructor
 * runs afterwards and can register further SDKs. Tests then script the simulators through the
 * members, start a service task and drive it to its end with Await.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/Data/Player.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceClock.h"
#include "fixtures/TempDir.h"
#include "rules/GameData/ConfigDataManager.h"
#include "sdk/Sdk.h"

// An engine over a temp data folder with the shipped design tables, fresh player records, a fake clock and the
// simulated SDKs, each held here so a test can script it.
class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    engine::Application::Current().persistentDataPath = dir.Path().string();
    engine::DeviceClock::Current().SetFake(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1));
    auto tables = ConfigDataManager::Instance()->InitAsync();
    // The tables load as a task, so the engine is stepped until they are there, before any test
    // body runs.
    engine.StepUntil([&] { return tables.IsCompleted(); });
    tables.Result();
    // Player is a singleton, so new records keep one test's changes out of the next.
    Player::Instance().userInfo = std::make_unique<UserInfo>();
    Player::Instance().userInfoEvent = std::make_unique<UserInfoEvent>();
    auto& registry = sdk::Sdk::Current();
    registry.Set<sdk::IBackend>(backend);
    registry.Set<sdk::IAnalytics>(analytics);
    registry.Set<sdk::ICrashLog>(crashLog);
    registry.Set<sdk::IRemoteConfig>(remoteConfig);
    registry.Set<sdk::IAuth>(auth);
    registry.Set<sdk::IAdsSdk>(ads);
    registry.Set<sdk::IStoreSdk>(store);
    registry.Set<sdk::IAttributionSdk>(attribution);
    registry.Set<sdk::IPushMessaging>(push);
  }

  template <class T>
  T Await(engine::Task<T> task) {
    // Steps the engine instead of blocking, because a task that needs frames would not finish in a
    // plain wait. The limit stops a task that hangs.
    engine.StepUntil([&] { return task.IsCompleted(); }, 6000);
    return task.Result();
  }
  UserInfo& User() { return Player::CurrentUser(); }

  engine::Engine engine;
  // Declared before the simulators that keep files in it: members are built in this order and
  // destroyed in reverse, so the folder outlives them.
  fixtures::TempDir dir;
  engine::LogCapture log;
  std::shared_ptr<sdk::SimBackend> backend = std::make_shared<sdk::SimBackend>();
  std::shared_ptr<sdk::SimAnalytics> analytics = std::make_shared<sdk::SimAnalytics>();
  std::shared_ptr<sdk::SimCrashLog> crashLog = std::make_shared<sdk::SimCrashLog>();
  std::shared_ptr<sdk::SimRemoteConfig> remoteConfig =
      std::make_shared<sdk::SimRemoteConfig>(dir / "RemoteConfig.json");
  std::shared_ptr<sdk::SimAuth> auth = std::make_shared<sdk::SimAuth>(dir / sdk::SimAuth::FileName);
  std::shared_ptr<sdk::SimAdsSdk> ads = std::make_shared<sdk::SimAdsSdk>();
  std::shared_ptr<sdk::SimStoreSdk> store = std::make_shared<sdk::SimStoreSdk>(dir / sdk::SimStoreSdk::FileName);
  std::shared_ptr<sdk::SimAttributionSdk> attribution = std::make_shared<sdk::SimAttributionSdk>();
  std::shared_ptr<sdk::SimPushMessaging> push = std::make_shared<sdk::SimPushMessaging>();
};
