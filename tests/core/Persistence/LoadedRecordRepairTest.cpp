/*
 * Checks that out-of-range values in saved records are corrected during start-up, before game
 * rules compute with them. Each test puts bad values into the device files, replaces the manager
 * with a new one and initializes it, which loads the files again. The log warnings show that the
 * repair took place.
 */
#include <gtest/gtest.h>

#include "core/Persistence/ManagerFixture.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/TimeConstant.h"

TEST_F(ManagerTest, RecordsLoadedFromTheDeviceAreRepairedBeforeAnyRuleReadsThem) {
  Initialize();
  User().CurFoodLevel = 999;
  Player::CurrentUserEvent().CurPlayerAgeIndex = 9;
  manager->ForceSaveGameData();
  engine::Destroy(manager->gameObject());
  // The step lets the old manager go before the new one is made; a second manager beside a living
  // one is removed.
  engine.Step(engine::Engine::kDefaultDelta);
  log.Clear();

  manager = engine::GameObject::Create("DataPersistenceManager")->AddComponent<DataPersistenceManager>();
  Initialize();

  // The ceiling is the number of rows in the design table, so 999 becomes the last level the
  // shipped table has.
  EXPECT_EQ(User().CurFoodLevel,
            static_cast<int>(ConfigDataManager::Instance()->GetData<UpgradeConfig>()->items.size()));
  EXPECT_EQ(Player::CurrentUserEvent().CurPlayerAgeIndex,
            static_cast<int>(ConfigDataManager::Instance()->GetData<MonsterTimelineConfig>()->items.size()));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "UserInfo food level 999"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "UserInfoEvent player age 9"));
}

TEST_F(ManagerTest, SavedTimesAndCountsFarOutOfRangeNeverStopTheStartUp) {
  // The stamps are one far beyond any usable date and the two ends of the 64-bit range, where
  // adding or subtracting even one second would overflow.
  const char* stamps[] = {"1000000000000000", "9223372036854775807", "-9223372036854775808"};
  for (const char* stamp : stamps) {
    std::string s = stamp;
    dir.Write("Save/UserInfo.kx", R"({"21":)" + s + R"(,"32":2147483647,"16":{"1":9223372036854775807},)" +
                                      R"("41":{"1":{"5":{"triggerStamp":)" + s + R"(}}},"28":{"adsNextStamp":)" + s +
                                      R"(},"47":"9999-12-31T23:59:59Z"})");
    dir.Write("Save/UserInfoEvent.kx", R"({"8":)" + s + "}");
    engine::Destroy(manager->gameObject());
    engine.Step(engine::Engine::kDefaultDelta);
    log.Clear();
    manager = engine::GameObject::Create("DataPersistenceManager")->AddComponent<DataPersistenceManager>();

    ASSERT_NO_THROW(Initialize()) << stamp;
    EXPECT_EQ(User().LastLogin, TimeConstant::TotalSecond(TimeManager::Now())) << stamp;
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, std::string("UserInfo last login ") + stamp)) << stamp;
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "UserInfoEvent event start stamp")) << stamp;
    EXPECT_LT(User().TimeExpireSkipAds, DateTime(9999, 1, 1));
    // The offer's day and the event's cycle are computed on the repaired stamps.
    EXPECT_FALSE(User().CanTriggerFlashSaleTwo()) << stamp;
    std::int64_t step = 0;
    Player::CurrentUserEvent().IsMonsterEventAvailable(step);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << stamp;
  }
  // Counters at their largest stay there: the login of the sign-in and the online time of five ticks.
  EXPECT_EQ(User().LoginCount, 2147483647);
  // Five ticks of 60 frames reach the point where online time grows by 5; the extra frame makes
  // sure that the fifth tick has run.
  engine.StepFrames(5 * 60 + 1, engine::Engine::kDefaultDelta);
  EXPECT_EQ(User().Tracking.OnlineTime, 9223372036854775807);
}
