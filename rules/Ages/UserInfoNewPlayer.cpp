#include "core/Data/UserInfo.h"
#include "rules/GameData/DesignTableOf.h"

// A new player's line-up comes from the first age of the current timeline.
void UserInfo::InitNewPlayer() {
  PlayerBase::InitNewPlayer();
  if (!CurrentUnits.empty()) return;
  const AgeData* age = DesignTableOf<TimelineConfig>().GetAgeData(CurrentTimeLine, 1);
  if (!age) return;
  CurrentUnits.Set(age->playerUnit.firstUnit, true);
  CurrentUnits.Set(age->playerUnit.secondUnit, false);
  CurrentUnits.Set(age->playerUnit.thirdUnit, false);
}
