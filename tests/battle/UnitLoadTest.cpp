/*
 * Exercises the unit template loader against a live engine: a template is requested by key,
 * tables::Run drives the returned task to its end, and the test then looks at the result and at
 * how often the builder ran. The builders registered in SetUp raise `builds`, so a cache hit shows
 * as a task that is complete on return while the count stays put. The tests cover a found
 * component, an empty result, and a failed or cancelled load.
 */
#include <gtest/gtest.h>

#include "battle/Content/UnitLoad.h"
#include "engine/core/GameObject.h"
#include "rules/GameData/TableFixtures.h"

namespace {

struct Marker : engine::Component {
  int value = 0;
};

class UnitLoadTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  // Declared after `engine` because members are initialised in declaration order, so the engine
  // exists before Current() is asked.
  engine::ContentLoader& content = engine::ContentLoader::Current();
  int builds = 0;

  void SetUp() override {
    content.RegisterTemplate("300011", [this](engine::GameObject& root) {
      ++builds;
      root.AddComponent<Marker>()->value = 7;
    });
    content.RegisterTemplate("plain", [this](engine::GameObject&) { ++builds; });
  }
};

TEST_F(UnitLoadTest, TheSecondLoadCompletesAtOnceWithTheSameTemplateComponent) {
  auto first = UnitLoad::Instance()->Load<Marker>("300011");
  EXPECT_FALSE(first.IsCompleted());
  tables::Run(engine, first);
  Marker* marker = first.Result();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->value, 7);
  EXPECT_FALSE(marker->gameObject()->activeSelf()) << "the kept template never runs";

  auto second = UnitLoad::Instance()->Load<Marker>("300011");
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(second.Result(), marker);
  EXPECT_EQ(builds, 1);
}

TEST_F(UnitLoadTest, ATemplateWithoutTheComponentIsCachedAsEmpty) {
  auto unit = UnitLoad::Instance()->LoadUnit("plain");
  tables::Run(engine, unit);
  EXPECT_EQ(unit.Result(), nullptr);
  auto again = UnitLoad::Instance()->Load<Marker>("plain");
  ASSERT_TRUE(again.IsCompleted()) << "no second load";
  EXPECT_EQ(again.Result(), nullptr);
  // A cached component of another kind reads as empty as well.
  auto marker = UnitLoad::Instance()->Load<Marker>("300011");
  tables::Run(engine, marker);
  // The key is cached with its Marker, so asking for another component type completes with null
  // instead of building again. `builds` ends at 2: one for "plain", one for "300011".
  auto asUnit = UnitLoad::Instance()->LoadUnit("300011");
  ASSERT_TRUE(asUnit.IsCompleted());
  EXPECT_EQ(asUnit.Result(), nullptr);
  EXPECT_EQ(builds, 2);
}

TEST_F(UnitLoadTest, AFailedLoadCachesNothing) {
  auto missing = UnitLoad::Instance()->Load<Marker>("no-such-template");
  tables::Run(engine, missing);
  EXPECT_NE(tables::FailureOf(missing), "");
  // This builder leaves `builds` alone, so the zero checked at the end speaks only for "300011".
  content.RegisterTemplate("no-such-template", [](engine::GameObject& root) { root.AddComponent<Marker>(); });
  auto retry = UnitLoad::Instance()->Load<Marker>("no-such-template");
  EXPECT_FALSE(retry.IsCompleted()) << "the next request loads again";
  tables::Run(engine, retry);
  EXPECT_NE(retry.Result(), nullptr);

  engine::CancellationSource cancel;
  auto cancelled = UnitLoad::Instance()->Load<Marker>("300011", cancel.Token());
  // Cancelled before the engine runs a frame, so the builder is never reached.
  cancel.Cancel();
  tables::Run(engine, cancelled);
  EXPECT_THROW(cancelled.Result(), engine::OperationCanceled);
  EXPECT_EQ(builds, 0);
}

}  // namespace
