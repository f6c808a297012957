/*
 * Drives the mission board, the hero selection popup and the started-mission popup through taps
 * and passing time, then checks the stored missions, hero statuses, gems and visible texts.
 * Missions are mostly written straight into the player's data with a start time in the past, so a
 * state hours into a mission needs no waiting. Opening the board then repairs the slots, rolls
 * ended missions and starts the countdowns. Rolls are fixed by queuing numbers in the random
 * source, which has to happen before the step that makes the roll. The last test calls the chance
 * rules directly, without a screen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Random.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "popups/Mission/HeroItemViewMission.h"
#include "popups/Mission/MissionAvailablePopup.h"
#include "popups/Mission/MissionPopup.h"
#include "popups/Mission/MissionRules.h"
#include "popups/Mission/MissionStartedPopup.h"
#include "popups/Reward/RuneRewardPopup.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/HeroDataConfig.h"
#include "rules/GameData/MissionConfig.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The mission board and its popups over the real home screen, for a player owning the first three heroes.
class MissionsTest : public fixtures::ScreenTest {
 protected:
  // Ids come from the hero table instead of being written out. Tests index heroIds up to 2, so
  // they need at least three rows in that table.
  void SetUp() override {
    StartGame();
    const auto& heroes = DesignTableOf<HeroDataConfig>().items;
    for (std::size_t i = 0; i < 3 && i < heroes.size(); ++i) {
      heroIds.push_back(heroes[i].unitId);
      User().AddHero(heroes[i].unitId);
    }
  }
  static std::int64_t Now() { return TimeManager::NowInSeconds(); }
  // Searches only the first item of the mission config and takes its first row of that difficulty.
  // A missing difficulty throws, so a changed table stops the test instead of giving it a wrong
  // duration or reward.
  static const MissionInfo& Row(Difficult difficult) {
    for (const MissionInfo& info : DesignTableOf<MissionConfig>().items.front().missionInfos)
      if (info.difficult == difficult) return info;
    throw std::out_of_range("no such difficulty");
  }
  // A mission of that difficulty started `ago` seconds back with these heroes, who are away on it.
  void Running(int slot, Difficult difficult, std::int64_t ago, std::vector<int> heroes, int rewardIndex = 0) {
    MissionPlayer mission;
    // An `ago` at or above the duration gives a mission whose time is up but whose result is not
    // drawn yet, because the status below is DidActive either way. Duration(...) - 3 leaves three
    // seconds to run.
    mission.startTime = Now() - ago;
    mission.heroIds = heroes;
    mission.status = MissionStatus::DidActive;
    mission.nameId = 1;
    mission.difficult = difficult;
    mission.rewardIndex = rewardIndex;
    User().AddMission(slot, mission);
    // The mission only lists its heroes; their own status is set here as well, so that tests can
    // see it go back to Available.
    for (int hero : heroes) User().SetHeroStatus(hero, HeroStatus::Mission);
  }
  // The table counts in hours, so the product is cut to whole seconds: 1.5 hours would give 5400.
  static std::int64_t Duration(Difficult difficult) {
    return static_cast<std::int64_t>(Row(difficult).durationInHours * 3600);
  }
  MissionPopup* OpenBoard() {
    root->ShowPopup(std::string(SceneName::MissionPopup));
    // One frame lets the rows take their first countdown step before the test looks, so a mission
    // with three seconds left already shows two.
    Pass(Seconds(engine::Engine::kDefaultDelta));
    return root->Find<MissionPopup>(std::string(SceneName::MissionPopup));
  }
  void CloseTop() {
    root->HandleBackKey();
    Pass(std::chrono::milliseconds(100));
  }
  // The result of Find is dereferenced unchecked, so the slot must be on the board. Looking it up
  // at each call means that a mission dealt anew is seen, not the one it replaced.
  MissionPlayer& Slot(int slot) { return *User().MissionsPlayer.Find(slot); }
  // Each slot has two rows on the board: missionItems shows a mission on offer, this one shows a
  // started mission until it is claimed.
  MissionItemActive* Active(MissionPopup* board, int slot) {
    return board->missionItemActive[static_cast<std::size_t>(slot)].Get();
  }
  // Counts the cells of the whole scene instead of one row, so cells left behind by a rebuild show
  // up as a growing number.
  int CellCount() { return static_cast<int>(engine.scene().FindObjectsOfType<HeroItemViewMission>(true).size()); }

  std::vector<int> heroIds;
};

// No mission is stored beforehand, so the size check proves that the opening fills the board. The
// draw is not scripted, so the texts are compared with the table row of whichever difficulty came
// up.
TEST_F(MissionsTest, TheFirstOpeningDealsOneNewMissionPerSlot) {
  auto* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(User().MissionsPlayer.size(), static_cast<std::size_t>(MissionPopup::Slots));
  for (int slot = 0; slot < MissionPopup::Slots; ++slot) {
    SCOPED_TRACE(slot);
    const MissionPlayer& mission = Slot(slot);
    EXPECT_EQ(mission.status, MissionStatus::Available);
    EXPECT_EQ(mission.startTime, MissionPlayer::NoStartTime);
    EXPECT_TRUE(mission.heroIds.empty());
    MissionItem* row = board->missionItems[static_cast<std::size_t>(slot)].Get();
    EXPECT_TRUE(row->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Active(board, slot)->gameObject()->activeSelf());
    const MissionInfo& info = Row(mission.difficult);
    EXPECT_EQ(row->timeText->text, "Time: " + TextFormat::FloatText(info.durationInHours) + "h");
    EXPECT_EQ(row->missionName->text, MissionTexts::Name(mission.nameId));
  }
}

// A stored board with a gap and a stray key: the gap is dealt, the stray slot dropped with its heroes released.
TEST_F(MissionsTest, ABoardWithAGapGetsItsMissingSlotAndLosesAKeyOutsideIt) {
  Running(0, Difficult::Easy, 10, {heroIds[0]});
  Running(7, Difficult::Easy, 10, {heroIds[1]});
  OpenBoard();
  EXPECT_TRUE(User().MissionsPlayer.Contains(1));
  EXPECT_TRUE(User().MissionsPlayer.Contains(2));
  EXPECT_FALSE(User().MissionsPlayer.Contains(7));
  // The repair must leave a valid slot alone: this mission still runs and its hero is still away,
  // while the hero of slot 7 is home again.
  EXPECT_EQ(Slot(0).status, MissionStatus::DidActive);
  EXPECT_EQ(User().GetHeroStatus(heroIds[0]), HeroStatus::Mission);
  EXPECT_EQ(User().GetHeroStatus(heroIds[1]), HeroStatus::Available);
}

TEST_F(MissionsTest, AMissionThatEndedWhileTheBoardWasClosedIsRolledOnceAtTheNextRedraw) {
  Running(0, Difficult::Medium, Duration(Difficult::Medium) + 60, {heroIds[0], heroIds[1], heroIds[2]});
  Running(1, Difficult::Easy, 0, {});  // a whole board: the opening draws no new missions
  Running(2, Difficult::Easy, 0, {});
  // Queued before the opening, because that is where the ended mission is rolled. Slots 1 and 2
  // have only just started and make no roll.
  engine::Random::Source().ScriptInts({90});  // 3 x 30 = 90 reaches 90: a success
  auto* board = OpenBoard();
  EXPECT_EQ(Slot(0).status, MissionStatus::CanClaim);
  MissionItemActive* row = Active(board, 0);
  EXPECT_EQ(row->statusText->text, "Success");
  EXPECT_EQ(row->successChanceText->text, "Success chance <color=green>90%</color>");
  EXPECT_TRUE(row->collectButton->gameObject()->activeSelf());
  EXPECT_FALSE(row->skipButton->gameObject()->activeSelf());
  EXPECT_EQ(row->background->sprite, row->collectSprite);

  CloseTop();
  // 99 would fail a chance of 90, so a row that still says Success shows that a mission already
  // settled is not rolled again.
  engine::Random::Source().ScriptInts({99});
  board = OpenBoard();
  EXPECT_EQ(Slot(0).status, MissionStatus::CanClaim);
  EXPECT_EQ(Active(board, 0)->statusText->text, "Success");
}

// `left` is the mission time still to run when the board opens, `gems` the price the skip should
// then have.
struct SkipCase {
  std::int64_t left;  // seconds
  std::int64_t gems;
};

// Adds gtest's parameter to the board fixture, so each SkipCase runs as a test of its own with a
// fresh player.
class MissionSkipTest : public MissionsTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(MissionSkipTest, ASkipCostsTwentyGemsAWholeHourLeftAndEndsTheMission) {
  const std::int64_t duration = Duration(Difficult::Extreme);
  // Setting the start back by duration - left leaves exactly `left` seconds. This needs an Extreme
  // mission longer than the largest case, 3 h 10 min, or the start would lie in the future.
  Running(0, Difficult::Extreme, duration - GetParam().left, {heroIds[0]});
  User().AddResource(ResourceID::Gem, 1000, false);
  auto* board = OpenBoard();
  MissionItemActive* row = Active(board, 0);
  EXPECT_EQ(row->SkipResourceData(), (ResourceData{ResourceID::Gem, GetParam().gems}));
  EXPECT_EQ(row->skipText->text, "Skip\n<size=100%><sprite index=1></size>" + std::to_string(GetParam().gems));
  EXPECT_TRUE(row->IsCounting());
  ASSERT_TRUE(Tap(row->skipButton.Get()));
  EXPECT_EQ(User().GetResource(ResourceID::Gem), 1000 - GetParam().gems);
  // The roll is not scripted, so success and failure are both accepted; what counts is that the
  // mission no longer runs.
  EXPECT_NE(Slot(0).status, MissionStatus::DidActive);
  EXPECT_FALSE(row->IsCounting());
  EXPECT_TRUE(row->statusText->gameObject()->activeSelf());
}

// Only whole hours are charged, with one hour as the least: 1 h 59 min costs 20, 20 min also costs
// 20, and 3 h 10 min costs 3 x 20 = 60. No case sits on an hour boundary, so the second used up by
// the opening does not move the price. The seconds serve as test names because they are unique and
// made of digits, which gtest accepts.
INSTANTIATE_TEST_SUITE_P(TimesLeft, MissionSkipTest,
                         ::testing::Values(SkipCase{3600 + 59 * 60, 20}, SkipCase{20 * 60, 20},
                                           SkipCase{3 * 3600 + 10 * 60, 60}),
                         [](const auto& info) { return std::to_string(info.param.left); });

// No gems are added here. The 59 minutes left cost 20, so the test relies on a new player owning
// less than that.
TEST_F(MissionsTest, ASkipWithoutTheGemsOnlySaysSo) {
  Running(0, Difficult::Easy, 60, {heroIds[0]});
  auto* board = OpenBoard();
  ASSERT_TRUE(Tap(Active(board, 0)->skipButton.Get()));
  Pass(Seconds(engine::Engine::kDefaultDelta));
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Not enough gems"});
  EXPECT_EQ(Slot(0).status, MissionStatus::DidActive);
}

TEST_F(MissionsTest, TheRowCountsDownAndEndsTheMissionWhenTheTimeIsUp) {
  Running(0, Difficult::Easy, Duration(Difficult::Easy) - 3, {heroIds[0]});
  // Starts listening before the board opens, since the row posts its first remaining time during
  // the opening.
  fixtures::PostCounter remaining{std::string(NT::UpdateMissionRemainTime)};
  auto* board = OpenBoard();
  MissionItemActive* row = Active(board, 0);
  EXPECT_EQ(row->timeText->text, "00m 02s");
  ASSERT_FALSE(remaining.tables.empty());
  // The fallback is -1 so that a message without a slot index cannot pass for slot 0.
  EXPECT_EQ(remaining.tables.back().Get<int>(HashTableData::MissionSlotIndex, -1), 0);
  EXPECT_EQ(remaining.tables.back().Get<std::string>(HashTableData::MissionRemainTime), "00m 02s");
  engine::Random::Source().ScriptInts({99});  // 40 does not reach 99: a failure
  // The roll comes only when the countdown ends, so queuing the number after the opening is early
  // enough. The extra 100 ms carry the clock clearly past the last step.
  Pass(seconds(3) + std::chrono::milliseconds(100));
  EXPECT_EQ(Slot(0).status, MissionStatus::Fail);
  EXPECT_EQ(row->statusText->text, "Failed");
  EXPECT_TRUE(row->dismissButton->gameObject()->activeSelf());
  EXPECT_EQ(row->background->sprite, row->dismissSprite);
}

TEST_F(MissionsTest, CollectingPaysTheRewardFreesTheHeroesAndTheLastClaimDealsANewBoard) {
  const int runes = 2;
  // Missions store their reward as an index into this list. These checks stop the test if index 2
  // is no longer two rune pulls or index 0 no longer gems.
  ASSERT_EQ(Row(Difficult::Medium).resourcesData[2], (ResourceData{ResourceID::RuneGacha, runes}));
  ASSERT_EQ(Row(Difficult::Medium).resourcesData[0].resourceType, ResourceID::Gem);
  Running(0, Difficult::Medium, Duration(Difficult::Medium), {heroIds[0]}, 2);
  Running(1, Difficult::Medium, Duration(Difficult::Medium), {heroIds[1]}, 0);
  Running(2, Difficult::Medium, Duration(Difficult::Medium), {heroIds[2]}, 0);
  // One hero on a Medium mission gives a chance of 30, which reaches 0 but not 99. The slots draw
  // in order, so slot 2 gets the 99 and fails.
  engine::Random::Source().ScriptInts({0, 0, 99});  // two successes, one failure
  auto* board = OpenBoard();
  ASSERT_EQ(Slot(0).status, MissionStatus::CanClaim);
  ASSERT_EQ(Slot(2).status, MissionStatus::Fail);

  ASSERT_TRUE(Tap(Active(board, 0)->collectButton.Get()));
  Pass(Seconds(engine::Engine::kDefaultDelta));
  const auto* reveal = root->Find<RuneRewardPopup>(std::string(SceneName::RuneRewardPopup));
  ASSERT_TRUE(root->IsPopupOpen(std::string(SceneName::RuneRewardPopup)));
  EXPECT_EQ(reveal->Ids().size(), static_cast<std::size_t>(runes));
  EXPECT_EQ(Slot(0).status, MissionStatus::Claimed);
  EXPECT_EQ(User().GetHeroStatus(heroIds[0]), HeroStatus::Available);
  EXPECT_FALSE(Active(board, 0)->gameObject()->activeSelf());
  // Closes the rune reveal so that the board is on top again for the next tap.
  root->Close(true);

  // Read after the rune claim, so the differences below come from slots 1 and 2 alone.
  const std::int64_t gems = User().GetResource(ResourceID::Gem);
  ASSERT_TRUE(Tap(Active(board, 1)->collectButton.Get()));
  EXPECT_FALSE(Tap(Active(board, 1)->collectButton.Get())) << "a claimed row is gone";
  EXPECT_EQ(User().GetResource(ResourceID::Gem), gems + Row(Difficult::Medium).resourcesData[0].value);

  ASSERT_TRUE(Tap(Active(board, 2)->dismissButton.Get()));  // the last one: a new board
  // A dismissed failure pays nothing, even though slot 2 also has reward index 0, the gems.
  EXPECT_EQ(User().GetResource(ResourceID::Gem), gems + Row(Difficult::Medium).resourcesData[0].value);
  EXPECT_EQ(User().GetHeroStatus(heroIds[2]), HeroStatus::Available);
  // A claimed slot keeps its Claimed mission until the last one is settled, then all of them are
  // replaced together. The popup stays open throughout, so `board` is still the right pointer.
  ASSERT_EQ(User().MissionsPlayer.size(), static_cast<std::size_t>(MissionPopup::Slots));
  for (int slot = 0; slot < MissionPopup::Slots; ++slot) {
    EXPECT_EQ(Slot(slot).status, MissionStatus::Available) << slot;
    EXPECT_TRUE(board->missionItems[static_cast<std::size_t>(slot)]->gameObject()->activeSelf()) << slot;
  }
}

TEST_F(MissionsTest, TheRowsTakeTheirHeroCellsFromThePoolAgainOnEveryRebuild) {
  Running(0, Difficult::Hard, 60, {heroIds[0], heroIds[1]});
  auto* board = OpenBoard();
  Pass(Seconds(engine::Engine::kDefaultDelta));
  ASSERT_EQ(Active(board, 0)->HeroCells().Cells().size(), 2u);
  // The baseline after the first fill. If rebuilds created their cells instead of reusing them,
  // two per round would make 20 more after the loop.
  const int cells = CellCount();
  for (int i = 0; i < 10; ++i) {
    NotificationCenter::Instance().Post(NT::UpdateMissionPopup);
    Pass(Seconds(engine::Engine::kDefaultDelta));
  }
  EXPECT_EQ(CellCount(), cells);
  EXPECT_EQ(Active(board, 0)->HeroCells().Cells().size(), 2u);
  // The pool goes with the screen and the board stays: cells the next screen's pool does not know are not kept.
  int afterChange = 0;
  for (int change = 0; change < 3; ++change) {
    root->ShowScreen(std::string(SceneName::HomeScene));
    Pass(Seconds(engine::Engine::kDefaultDelta));
    NotificationCenter::Instance().Post(NT::UpdateMissionPopup);
    Pass(Seconds(engine::Engine::kDefaultDelta));
    // The first change sets a new baseline, because the count may settle at another value once the
    // old pool is gone. From then on it must stay level.
    if (change == 0) afterChange = CellCount();
    EXPECT_EQ(CellCount(), afterChange) << "after screen change " << change;
  }
  EXPECT_EQ(Active(board, 0)->HeroCells().Cells().size(), 2u);
}

// The selection popup of a mission whose heroes add 40 each (Easy in the shipped table).
class MissionStartTest : public MissionsTest {
 protected:
  // Opens the selection of slot 0, an Easy mission (an hour long).
  MissionAvailablePopup* OpenSelection(float ratioSuccess = 0) {
    // Stored before the opening so that slot 0 is known to be Easy with name 2; the board then
    // deals only the slots that are missing.
    MissionPlayer easy;
    easy.startTime = MissionPlayer::NoStartTime;
    easy.status = MissionStatus::Available;
    easy.nameId = 2;
    easy.difficult = Difficult::Easy;
    User().AddMission(0, easy);
    auto* board = OpenBoard();
    board->missionItems[0]->openButton->Click();
    Pass(Seconds(engine::Engine::kDefaultDelta));
    auto* popup = root->Find<MissionAvailablePopup>(std::string(SceneName::MissionAvailablePopup));
    // A positive ratio replaces the chance each hero adds. It is written to a copy of the row's
    // data and the popup is shown again with it, so the design table keeps its value for other
    // tests.
    if (ratioSuccess > 0) {
      MissionItemData data = board->missionItems[0]->Data();
      data.missionInfo.ratioSuccess = ratioSuccess;
      popup->Show(data);
      Pass(Seconds(engine::Engine::kDefaultDelta));
    }
    return popup;
  }
  // Looks in the full list. A chosen hero has a second cell in HeroesSelected, with a button of
  // its own.
  HeroItemViewMission* AllHeroesCell(MissionAvailablePopup* popup, int heroId) {
    return popup->HeroesSpawned().Find(heroId);
  }
  // A tap toggles, so a second call for the same hero takes it out again. A failed ASSERT here
  // leaves only this helper, and the calling test goes on.
  void Select(MissionAvailablePopup* popup, int heroId) {
    ASSERT_TRUE(Tap(AllHeroesCell(popup, heroId)->button.Get()));
    Pass(Seconds(engine::Engine::kDefaultDelta));
  }
};

TEST_F(MissionStartTest, TheChanceFollowsTheSelectedHeroesAndShowsAtMostOneHundred) {
  // With 45 per hero the sums pass through each colour: 0 is red, 45 yellow and 90 green, and
  // three heroes go above 100.
  auto* popup = OpenSelection(45);
  EXPECT_EQ(popup->successChanceText->text, "Success chance\n<color=red>0%</color>");
  Select(popup, heroIds[0]);
  Select(popup, heroIds[1]);
  EXPECT_EQ(popup->successChanceText->text, "Success chance\n<color=green>90%</color>");
  EXPECT_EQ(popup->HeroesSelected().Cells().size(), 2u);
  EXPECT_TRUE(AllHeroesCell(popup, heroIds[0])->selectedBackground->activeSelf());

  Select(popup, heroIds[1]);  // off again
  EXPECT_EQ(popup->successChanceText->text, "Success chance\n<color=yellow>45%</color>");
  EXPECT_EQ(popup->HeroesSelected().Cells().size(), 1u);

  Select(popup, heroIds[1]);
  Select(popup, heroIds[2]);
  // The sum itself is not capped, 3 x 45 = 135; only the text stops at 100. That is why taking one
  // hero out below gives 90 and not 100 - 45 = 55.
  EXPECT_EQ(popup->SuccessChance(), 135);
  EXPECT_EQ(popup->successChanceText->text, "Success chance\n<color=green>100%</color>");

  // A tap on a chosen hero's cell in the chosen list takes it out and clears its mark in the full list.
  ASSERT_TRUE(Tap(popup->HeroesSelected().Find(heroIds[2])->button.Get()));
  EXPECT_EQ(popup->SuccessChance(), 90);
  EXPECT_FALSE(AllHeroesCell(popup, heroIds[2])->IsSelected());
  EXPECT_FALSE(AllHeroesCell(popup, heroIds[2])->selectedBackground->activeSelf());
}

TEST_F(MissionStartTest, AStartWithoutHeroesOnlySaysSo) {
  auto* popup = OpenSelection();
  ASSERT_TRUE(Tap(popup->startButton.Get()));
  Pass(Seconds(engine::Engine::kDefaultDelta));
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Choose at least one hero."});
  // A refused start leaves the mission on offer and the popup open, so the player can still pick a
  // hero.
  EXPECT_EQ(Slot(0).status, MissionStatus::Available);
  EXPECT_TRUE(root->IsPopupOpen(std::string(SceneName::MissionAvailablePopup)));
}

TEST_F(MissionStartTest, StartingSendsTheHeroesOnceAndShowsTheStartedMission) {
  // Puts this hero into battle first, so that the battle hero id of 0 further down shows that
  // leaving on a mission takes it out.
  User().EquipHeroToBattle(heroIds[1]);
  // Created after the equip, so a post made by that call is not counted. Two heroes leave, yet one
  // update is expected for both.
  fixtures::PostCounter heroUi{std::string(NT::UpdateHeroUI)};
  auto* popup = OpenSelection();
  const std::string duration = popup->timeText->text;
  Select(popup, heroIds[0]);
  Select(popup, heroIds[1]);
  ASSERT_TRUE(Tap(popup->startButton.Get()));
  Pass(Seconds(engine::Engine::kDefaultDelta));
  EXPECT_EQ(heroUi.count, 1);
  EXPECT_EQ(Slot(0).status, MissionStatus::DidActive);
  EXPECT_EQ(Slot(0).heroIds, (std::vector<int>{heroIds[0], heroIds[1]}));
  const std::int64_t started = Slot(0).startTime;
  EXPECT_EQ(started, Now());
  EXPECT_EQ(User().GetHeroStatus(heroIds[1]), HeroStatus::Mission);
  EXPECT_EQ(User().GetBattleHeroId(), 0);
  EXPECT_FALSE(root->IsPopupOpen(std::string(SceneName::MissionAvailablePopup)));
  ASSERT_TRUE(root->IsPopupOpen(std::string(SceneName::MissionStartedPopup)));
  EXPECT_EQ(duration, "Time: 1h");
  auto* started_popup = root->Find<MissionStartedPopup>(std::string(SceneName::MissionStartedPopup));
  // The board's row starts counting as the popup opens: its first step replaces the duration at once.
  EXPECT_EQ(started_popup->remainTimeText->text, "59m 59s");
  EXPECT_EQ(started_popup->missionName->text, MissionTexts::Name(2));

  // The popup follows its own slot's row only.
  NotificationCenter::Instance().Post(
      NT::UpdateMissionRemainTime,
      Hashtable{{HashTableData::MissionSlotIndex, 1}, {HashTableData::MissionRemainTime, std::string("09m 09s")}});
  EXPECT_EQ(started_popup->remainTimeText->text, "59m 59s");
  Pass(seconds(1) + std::chrono::milliseconds(50));
  EXPECT_EQ(started_popup->remainTimeText->text, "59m 58s");

  // A stale second start changes nothing.
  Pass(seconds(5));
  // Calls the handler directly, as the popup is closed and its button is out of reach. Five
  // seconds have passed, so a second start would show as a later start time.
  popup->OnStartButton();
  EXPECT_EQ(Slot(0).startTime, started);

  // The popup's heroes are cells of the pool; the heroes on the mission show as away in a new selection.
  EXPECT_EQ(started_popup->HeroCells().Cells().size(), 2u);
}

TEST_F(MissionStartTest, AnAbortFreesTheHeroesAndTheOldCountdownChangesNothing) {
  // Three seconds are left, so a countdown that outlived the abort would run out within the wait
  // at the end of the test.
  Running(0, Difficult::Easy, Duration(Difficult::Easy) - 3, {heroIds[0], heroIds[1]});
  auto* board = OpenBoard();
  ASSERT_TRUE(Tap(Active(board, 0)->showInfoButton.Get()));
  Pass(Seconds(engine::Engine::kDefaultDelta));
  auto* popup = root->Find<MissionStartedPopup>(std::string(SceneName::MissionStartedPopup));
  ASSERT_TRUE(root->IsPopupOpen(std::string(SceneName::MissionStartedPopup)));
  ASSERT_TRUE(Tap(popup->abortButton.Get()));
  Pass(Seconds(engine::Engine::kDefaultDelta));
  EXPECT_FALSE(root->IsPopupOpen(std::string(SceneName::MissionStartedPopup)));
  // An abort settles the mission as failed without a roll and clears its start time.
  EXPECT_EQ(Slot(0).status, MissionStatus::Fail);
  EXPECT_EQ(Slot(0).startTime, MissionPlayer::NoStartTime);
  EXPECT_EQ(User().GetHeroStatus(heroIds[0]), HeroStatus::Available);
  EXPECT_EQ(User().GetHeroStatus(heroIds[1]), HeroStatus::Available);
  EXPECT_EQ(Active(board, 0)->statusText->text, "Failed");
  EXPECT_FALSE(Active(board, 0)->IsCounting());

  engine::Random::Source().ScriptInts({0});  // a roll that would succeed, were one made
  // Longer than the three seconds that were left. A surviving countdown would end here, draw the 0
  // and turn the failure into a claimable success.
  Pass(seconds(4));
  EXPECT_EQ(Slot(0).status, MissionStatus::Fail);
  EXPECT_TRUE(Active(board, 0)->dismissButton->gameObject()->activeSelf());
}

TEST(MissionRulesTest, SuccessComesWhenTheChanceReachesTheDrawnNumber) {
  // There is no fixture to bring an engine, so the test makes its own before it uses the random
  // source.
  engine::Engine engine;
  engine::Random::Source().ScriptInts({90, 91});
  // Each call draws the next queued number: 90 against a chance of 90 succeeds, since equal is
  // enough, and 91 fails.
  EXPECT_TRUE(MissionRules::IsSuccess(90));
  EXPECT_FALSE(MissionRules::IsSuccess(90));
  // Red ends just below 40, yellow starts at 40 and green at 80. 39.9 is still red, so the value
  // is not rounded first.
  EXPECT_STREQ(MissionRules::GetColorSuccessChancePercent(39.9f), "red");
  EXPECT_STREQ(MissionRules::GetColorSuccessChancePercent(40), "yellow");
  EXPECT_STREQ(MissionRules::GetColorSuccessChancePercent(80), "green");
  MissionPlayer fresh;
  fresh.startTime = MissionPlayer::NoStartTime;
  // Without a start time there is nothing to count down, so the result is 0 whatever the current
  // time, here 1000.
  EXPECT_EQ(MissionRules::RemainingSeconds(fresh, MissionInfo{Difficult::Easy, 1, 1, 1, {}}, 1000), 0);
}

}  // namespace
