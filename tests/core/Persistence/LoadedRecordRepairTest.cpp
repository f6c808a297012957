#include <gtest/gtest.h>

#include "core/Persistence/ManagerFixture.h"

TEST_F(ManagerTest, RecordsLoadedFromTheDeviceAreRepairedBeforeAnyRuleReadsThem) {
  Initialize();
  User().CurFoodLevel = 999;
  Player::CurrentUserEvent().CurPlayerAgeIndex = 9;
  manager->ForceSaveGameData();
  engine::Destroy(manager->gameObject());
  engine.Step(engine::Engine::kDefaultDelta);
  log.Clear();

  manager = engine::GameObject::Create("DataPersistenceManager")->AddComponent<DataPersistenceManager>();
  Initialize();

  EXPECT_EQ(User().CurFoodLevel,
            static_cast<int>(ConfigDataManager::Instance()->GetData<UpgradeConfig>()->items.size()));
  EXPECT_EQ(Player::CurrentUserEvent().CurPlayerAgeIndex,
            static_cast<int>(ConfigDataManager::Instance()->GetData<MonsterTimelineConfig>()->items.size()));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "UserInfo food level 999"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "UserInfoEvent player age 9"));
}
