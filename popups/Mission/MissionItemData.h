#pragma once
#include "core/Data/MissionPlayer.h"
#include "rules/GameData/MissionConfig.h"

class UserInfo;

// A board slot as its row and the hero selection popup see it. The slot's saved record is looked up by its index
// each time, so the view always acts on the record itself.
struct MissionItemData {
  int SlotIndex = 0;
  MissionInfo missionInfo;  // a copy of the table row of the mission's difficulty
  MissionNameData missionNameData;

  MissionPlayer* Record(UserInfo& user) const;
};
