/*
 * Carries the campaign record through its ages and timelines: opening enemy ages, evolving the
 * player, travelling on with the grants that come with certain timelines, and judging whether a
 * skip may be offered. Evolving and travelling work alike: they look up the table rows, change the
 * record, rebuild the line-up and post the UI event last, so that listeners find the new state
 * complete. Timelines and ages count from 1.
 */
#include <stdexcept>
#include <string>

#include "core/Data/Player.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "rules/Common/FightStateHooks.h"
#include "rules/GameData/DesignTableOf.h"
#include "rules/GameData/DungeonHelper.h"
#include "rules/Stat/StatHelper.h"
#include "rules/Store/StoreHelper.h"

namespace {

constexpr int ZombieModeId = 4101;
constexpr int LegendModeId = 4102;
constexpr int BossModeId = 4103;

const TimelineConfig& Timelines() { return DesignTableOf<TimelineConfig>(); }

// An unknown timeline counts as having 0 ages, so CanEvolveEnemyState then opens no further enemy
// age.
int NumberAgeInTimeline(int timeline) {
  const TimelineScaleData* row = Timelines().GetTimelineData(timeline);
  return row ? row->numberAgeInTimeline : 0;
}

const AgeData& RequireAge(int timeline, int ageIndex) {
  const AgeData* age = Timelines().GetAgeData(timeline, ageIndex);
  if (!age)
    throw std::out_of_range("the timeline table has no age " + std::to_string(ageIndex) + " in timeline " +
                            std::to_string(timeline));
  return *age;
}

// A dungeon opens with its daily key grant as the balance (set, not added).
void GrantDungeonKeys(UserInfo& user, int modeId) {
  const DungeonModeData* mode = DungeonHelper::GetDungeonModeData(modeId);
  if (!mode) {
    engine::Debug::LogError("the dungeon table has no mode " + std::to_string(modeId) + "; no keys granted");
    return;
  }
  user.SetResource(mode->dailyResData.resourceType, mode->dailyResData.value);
}

}  // namespace

// Not a pure test: asked while the last enemy age is chosen, it also marks the timeline as ready
// to travel. With 6 ages, 6 chosen sets the flag and returns false; 4 chosen of 4 reached returns
// true; 3 of 4 returns false.
bool UserInfo::CanEvolveEnemyState() {
  int ages = NumberAgeInTimeline(CurrentTimeLine);
  if (curEnemyAgeIndex == ages && !CanTravelTimeline) CanTravelTimeline = true;
  return HighestEnemyAgeIndex < ages && HighestEnemyAgeIndex == curEnemyAgeIndex;
}

void UserInfo::EvolveEnemyState() {
  // This caps the age at MAX_AGE_TEST only; the number of ages in the timeline is tested by
  // CanEvolveEnemyState, which has to be asked first.
  if (HighestEnemyAgeIndex > Constants::MAX_AGE_TEST - 1) return;
  ++HighestEnemyAgeIndex;
  curEnemyAgeIndex = HighestEnemyAgeIndex;
  // The rating prompt comes at most once a day, and never after the player has rated.
  if (TimeConstant::TotalDay(dateShowRate) != TimeConstant::TotalDay(TimeManager::Now())) canShowRateUs = !storeRated;
}

bool UserInfo::CanPrevious() const { return curEnemyAgeIndex > 1; }

// Stops at the highest age reached: with 4 reached, age 3 can move on and age 4 cannot.
bool UserInfo::CanNext() const { return curEnemyAgeIndex > 0 && curEnemyAgeIndex < HighestEnemyAgeIndex; }

bool UserInfo::IsMaxAgeInCurrentTimeline() const { return CurPlayerAgeIndex == NumberAgeInTimeline(CurrentTimeLine); }

void UserInfo::EvolvePlayerState(const std::function<void()>& callback) {
  if (CurPlayerAgeIndex > Constants::MAX_AGE_TEST - 1 || IsMaxAgeInCurrentTimeline()) return;
  // Both rows are found before anything changes, so a table without the next age fails with the record intact.
  const ResourceData& price = RequireAge(CurrentTimeLine, CurPlayerAgeIndex).evolveData;
  const AgeData& next = RequireAge(CurrentTimeLine, CurPlayerAgeIndex + 1);
  AddResource(price.resourceType, -price.value, true);
  ++CurPlayerAgeIndex;
  // With the battle reset stat active the enemy ages survive the evolution; food level, base level
  // and coins are reset either way.
  if (!StatHelper::IsBattleResetActive()) {
    HighestEnemyAgeIndex = 1;
    curEnemyAgeIndex = 1;
  }
  CurFoodLevel = 1;
  CurBaseHpLevel = next.playerUnit.baseLevel;
  // Follows the payment, so coins left over from the price do not reach the next age.
  SetResource(ResourceID::Coin, 0);
  UpdateCurPlayerUnits();
  NotificationCenter::Instance().Post(NT::UpdateEnhancedUI);
  Tutorial.Complete(SoftTutorialType::FirstEvolution);
  if (callback) callback();
}

// Reads the line-up of CurPlayerAgeIndex, so callers must set the timeline and age first. The row
// is found before the old units are cleared.
void UserInfo::UpdateCurPlayerUnits() {
  const DetailAge& lineUp = RequireAge(CurrentTimeLine, CurPlayerAgeIndex).playerUnit;
  CurrentUnits.clear();
  CurrentUnits.Set(lineUp.firstUnit, true);
  CurrentUnits.Set(lineUp.secondUnit, false);
  CurrentUnits.Set(lineUp.thirdUnit, false);
}

void UserInfo::TravelTimeline() {
  // Found before anything changes: travelling past the last timeline fails with the record intact.
  const AgeData& firstAge = RequireAge(CurrentTimeLine + 1, 1);
  ++CurrentTimeLine;
  // The number is already raised, so the cases in the switch name the timeline being entered:
  // going from 1 to 2 grants the zombie keys.
  ProcessTravelTimelineAction(CurrentTimeLine);
  FightStateHooks::ResetGameState();
  isLoseTimeline = false;
  // Where the timeline pack has a sale entry, it starts the new timeline neither bought nor
  // triggered.
  if (FlashSaleData* offer = FlashSaleSaveData().Find(StoreHelper::GetFlashSaleTimelinePack().id)) {
    offer->isPurchased = false;
    offer->isTriggered = false;
  }
  CurPlayerAgeIndex = 1;
  HighestEnemyAgeIndex = 1;
  curEnemyAgeIndex = 1;
  CurFoodLevel = 1;
  CurBaseHpLevel = firstAge.playerUnit.baseLevel;
  SetResource(ResourceID::Coin, 0);
  UpdateCurPlayerUnits();
  NotificationCenter::Instance().Post(NT::UpdateEnhancedUI);
}

void UserInfo::ProcessTravelTimelineAction(int currentTimeline) {
  switch (currentTimeline) {
    case 2:
      GrantDungeonKeys(*this, ZombieModeId);
      break;
    case 3:
      // Stamping the entry time begins the event cycle at this moment, whatever start the event
      // record held before.
      Player::CurrentUserEvent().startEventStamp = TimeConstant::TotalSecond(TimeManager::Now());
      break;
    case 7:
      GrantDungeonKeys(*this, LegendModeId);
      break;
    case 15:
      AddHero(Constants::DEFAULT_HERO_ID);
      GrantDungeonKeys(*this, BossModeId);
      break;
    default:
      break;
  }
}

// A skip needs a later timeline to exist, an active skip stat and a won fight, and it is only for
// a player who has upgraded nothing in this age: one unit unlocked, food level 1 and the base no
// higher than the age's starting level.
bool UserInfo::CanSkipTimeline() {
  if (CurrentTimeLine >= Timelines().GetMaxTimeline()) return false;
  int unlocked = 0;
  for (const auto& [unitId, isUnlocked] : CurrentUnits) unlocked += isUnlocked ? 1 : 0;
  if (unlocked != 1 || CurFoodLevel >= 2) return false;
  if (CurBaseHpLevel > RequireAge(CurrentTimeLine, CurPlayerAgeIndex).playerUnit.baseLevel) return false;
  if (!StatHelper::IsSkipTimelineActive() || !FightStateHooks::IsWin()) return false;
  // The win was at the player's own age, or has just opened the age after it.
  if (curEnemyAgeIndex < HighestEnemyAgeIndex) return curEnemyAgeIndex == CurPlayerAgeIndex;
  return curEnemyAgeIndex == CurPlayerAgeIndex + 1;
}

// An age missing from the table gives an empty list here, whereas the two base lookups below
// throw.
std::vector<int> UserInfo::GetCurrentEnemyIds() const {
  const AgeData* age = Timelines().GetAgeData(CurrentTimeLine, HighestEnemyAgeIndex);
  if (!age) return {};
  return {age->enemyUnit.firstUnit, age->enemyUnit.secondUnit, age->enemyUnit.thirdUnit};
}

int UserInfo::GetPlayerBaseId() const { return RequireAge(CurrentTimeLine, CurPlayerAgeIndex).playerUnit.baseId; }

int UserInfo::GetEnemyBaseId() const { return RequireAge(CurrentTimeLine, curEnemyAgeIndex).enemyUnit.baseId; }
