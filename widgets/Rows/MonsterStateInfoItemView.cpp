/*
 * Points the inherited age row at the event's data.
 */
#include "widgets/Rows/MonsterStateInfoItemView.h"

#include "core/Data/Player.h"
#include "rules/GameData/DesignTableOf.h"

int MonsterStateInfoItemView::CurrentAgeIndex() const { return Player::CurrentUserEvent().CurPlayerAgeIndex; }

// The last age's index equals the table size: 6 for six items.
bool MonsterStateInfoItemView::IsLastAge(int ageIndex) const {
  return ageIndex == static_cast<int>(DesignTableOf<MonsterTimelineConfig>().items.size());
}
