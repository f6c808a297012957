/*
 * Tells which age the player is in now and whether an age index equals the number of timeline
 * config items.
 */
#include "home/Rows/MonsterStateInfoItemView.h"

#include "core/Data/DesignTableOf.h"
#include "core/Data/Player.h"

int MonsterStateInfoItemView::CurrentAgeIndex() const { return Player::CurrentUserEvent().CurPlayerAgeIndex; }

bool MonsterStateInfoItemView::IsLastAge(int ageIndex) const {
  return ageIndex == static_cast<int>(DesignTableOf<MonsterTimelineConfig>().items.size());
}
