#include "app/autoplay/ProgressMark.h"

#include "battle/GameServices/GameServices.h"
#include "core/Data/Player.h"

ProgressMark ProgressMark::Now() {
  UserInfo& user = Player::CurrentUser();
  ProgressMark mark;
  for (auto& [id, name] : engine::EnumNames<ResourceID>::values) mark.balances.push_back(user.GetResource(id));
  mark.timeline = user.CurrentTimeLine;
  mark.age = user.CurPlayerAgeIndex;
  mark.foodLevel = user.CurFoodLevel;
  mark.baseHpLevel = user.CurBaseHpLevel;
  for (auto& [unit, unlocked] : user.CurrentUnits) mark.unlockedUnits += unlocked ? 1 : 0;
  mark.gameState = static_cast<int>(GameServices::Instance().gameState());
  return mark;
}
