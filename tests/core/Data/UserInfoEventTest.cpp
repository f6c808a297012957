/*
 * Pins the monster event's weekly window, its quest counting and the enemy age selection.
 * RecordFixture supplies a fake clock and a fresh event record, and the tests move the clock or
 * fill the record before asking. Asking whether the event is open can itself write the start
 * stamp, so the cases also check the record afterwards.
 */
#include <gtest/gtest.h>

#include "RecordTestSupport.h"

using records_test::RecordFixture;

TEST(MonsterEventCycle, OpenWindowAndCycleBoundaries) {
  RecordFixture f;
  const std::int64_t start = 5000000;
  f.SetGameSeconds(start);
  std::int64_t step = -1;
  EXPECT_FALSE(f.Event().IsMonsterEventAvailable(step));  // stamp 0: a cycle starts now, closed in its first second
  EXPECT_EQ(f.Event().startEventStamp, start);
  EXPECT_EQ(step, 604800);

  struct Case {
    std::int64_t after;
    bool open;
    std::int64_t step;
    std::int64_t stamp;
  };
  // The step is 604800 minus the seconds since the stamp, and the window is open from second 1 to
  // 604799. At 2419200, four weeks, it is 604800 - 2419200 = -1814400 and the old cycle still
  // holds. One second later a new cycle starts, closed in its first second.
  const Case cases[] = {
      {0, false, 604800, start}, {1, true, 604799, start},          {604799, true, 1, start},
      {604800, false, 0, start}, {2419200, false, -1814400, start}, {2419201, false, 604800, start + 2419201},
  };
  for (const auto& c : cases) {
    // Set again for each case, because the last one moves the stamp.
    f.Event().startEventStamp = start;
    f.SetGameSeconds(start + c.after);
    EXPECT_EQ(f.Event().IsMonsterEventAvailable(step), c.open) << c.after;
    EXPECT_EQ(step, c.step) << c.after;
    EXPECT_EQ(f.Event().startEventStamp, c.stamp) << c.after;
  }
}

TEST(MonsterEventQuests, ExactValueTypesMatchTheirTarget) {
  RecordFixture f;
  auto& quests = f.Event().CurrentQuests;
  quests = {QuestData(1, QuestType::DefeatAge, 2, 0), QuestData(2, QuestType::DefeatAge, 3, 0)};
  int questId = 0;
  // DefeatAge needs the exact target: 3 skips the quest that wants 2 and fills the one that wants
  // 3.
  EXPECT_TRUE(f.Event().CalculatorEventQuest(QuestType::DefeatAge, 3, questId));
  EXPECT_EQ(questId, 2);
  EXPECT_EQ(quests[0], QuestData(1, QuestType::DefeatAge, 2, 0));
  EXPECT_EQ(quests[1].progress, 3);
  EXPECT_FALSE(f.Event().CalculatorEventQuest(QuestType::DefeatAge, 5, questId));
  EXPECT_EQ(questId, -1);
}

TEST(MonsterEventQuests, OneQuestAdvancesAndCompletedOnesMoveBack) {
  RecordFixture f;
  auto& quests = f.Event().CurrentQuests;
  quests = {QuestData(1, QuestType::SpawnAnyUnit, 5, 0), QuestData(2, QuestType::SpawnAnyUnit, 10, 0),
            QuestData(3, QuestType::WatchAds, 1, 0)};
  int questId = 0;
  // Two quests share this type, but the first takes all 5 and is complete. It then moves to the
  // end, giving the order 2, 3, 1.
  EXPECT_TRUE(f.Event().CalculatorEventQuest(QuestType::SpawnAnyUnit, 5, questId));
  EXPECT_EQ(questId, 1);
  EXPECT_EQ(quests[0].id, 2);
  EXPECT_EQ(quests[0].progress, 0);
  EXPECT_EQ(quests[1].id, 3);
  EXPECT_EQ(quests[2].id, 1);
  EXPECT_FALSE(f.Event().CalculatorEventQuest(QuestType::SpawnAnyUnit, 4, questId));
  EXPECT_EQ(questId, 2);  // counted, not complete
  EXPECT_EQ(f.Event().GetNumberCompleteEventQuest(), 1);
  EXPECT_TRUE(f.Event().HasQuestCompleted(1));
  EXPECT_FALSE(f.Event().HasQuestCompleted(2));
  EXPECT_FALSE(f.Event().HasQuestCompleted(99));
}

TEST(MonsterEventProgress, EnemyAgeArrows) {
  RecordFixture f;
  UserInfoEvent& e = f.Event();
  e.HighestEnemyAgeIndex = 3;
  e.StartNewSession();
  EXPECT_EQ(e.curEnemyAgeIndex, 3);
  EXPECT_TRUE(e.CanPrevious());
  EXPECT_FALSE(e.CanNext());
  e.curEnemyAgeIndex = 1;
  EXPECT_FALSE(e.CanPrevious());
  EXPECT_TRUE(e.CanNext());
  // Raises the highest age from 3 to 4 and selects it, although age 1 was selected.
  e.EvolveEnemyState();
  EXPECT_EQ(e.HighestEnemyAgeIndex, 4);
  EXPECT_EQ(e.curEnemyAgeIndex, 4);
}
