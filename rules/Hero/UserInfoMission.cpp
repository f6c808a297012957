/*
 * Keeps the player's missions by slot and works out the mission dot. AddMission fills a slot,
 * after which its status and start time can be changed one at a time. None of these changes posts
 * the dot, so UpdateMissionNotify has to run after them for the dot to follow.
 */
#include <string>

#include "core/Data/UserInfo.h"
#include "engine/core/Debug.h"
#include "rules/Common/BadgeRules.h"

namespace {

constexpr int MissionUnlockTimeline = 15;  // the dot shows from the timeline after this one

// The mission screens only touch slots they created; any other slot is reported and left alone.
MissionPlayer* ExistingSlot(engine::OrderedMap<int, MissionPlayer>& missions, int slotIndex, const char* operation) {
  MissionPlayer* mission = missions.Find(slotIndex);
  if (!mission)
    engine::Debug::LogError(std::string(operation) + ": no mission in slot " + std::to_string(slotIndex) +
                            "; nothing changed");
  // The pointer leads into the map, so the caller's write changes the stored mission; null tells
  // the caller to skip the write.
  return mission;
}

}  // namespace

void UserInfo::AddMission(int slotIndex, const MissionPlayer& missionPlayer) {
  // A mission already in the slot is overwritten, status and start time included.
  MissionsPlayer.Set(slotIndex, missionPlayer);
}

void UserInfo::UpdateStatusMission(int slotIndex, MissionStatus status) {
  if (MissionPlayer* mission = ExistingSlot(MissionsPlayer, slotIndex, "UpdateStatusMission")) mission->status = status;
}

void UserInfo::SetStartTimeMission(int slotIndex, std::int64_t value) {
  if (MissionPlayer* mission = ExistingSlot(MissionsPlayer, slotIndex, "SetStartTimeMission"))
    mission->startTime = value;
}

bool UserInfo::CanNotifyMission() const {
  if (CurrentTimeLine <= MissionUnlockTimeline || HoldsTab(ClickedTabSession, BadgeType::Mission)) return false;
  // One claimable or failed mission in any slot is enough. Timeline 16 is the first that gets as
  // far as this loop.
  for (const auto& [slot, mission] : MissionsPlayer)
    if (mission.status == MissionStatus::CanClaim || mission.status == MissionStatus::Fail) return true;
  return false;
}

void UserInfo::UpdateMissionNotify() { PostBadgeFlag(BadgeType::Mission, CanNotifyMission()); }
