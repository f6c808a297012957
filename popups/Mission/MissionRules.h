#pragma once
#include <cstdint>
#include <string>

#include "core/Data/MissionPlayer.h"
#include "core/Data/ResourceData.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "rules/GameData/MissionConfig.h"

class UserInfo;

// The hero missions' rules: the board's slots, the time left, the skip price and the success roll.
namespace MissionRules {

// Fills every slot 0..slots-1 that has no record with a new drawn mission, and drops records under any other key
// (logged, their heroes released): a saved board with a gap or a stray key still deals a whole board.
void FillBoard(UserInfo& user, int slots);
bool AllClaimed(const UserInfo& user);
// Every owned hero of the record becomes Available.
void ReleaseHeroes(UserInfo& user, const MissionPlayer& mission);

// Seconds until a started mission ends (0 or below: it has ended); a mission without a start has none left.
std::int64_t RemainingSeconds(const MissionPlayer& mission, const MissionInfo& info, std::int64_t now);

struct SkipPrice {
  int remainHours = 0;
  ResourceData price;
};
// 20 gems per whole hour left, 20 for less than an hour.
SkipPrice GetSkipPrice(std::int64_t remainingSeconds);

// Percent chance of the heroes sent, unclamped.
float SuccessChance(const MissionInfo& info, std::size_t heroes);
// The end roll: an integer drawn from 0 to 99 that the chance reaches.
bool IsSuccess(float chance);
// "red" below 40, "yellow" below 80, else "green".
const char* GetColorSuccessChancePercent(float percent);
// The chance as a popup shows it, `format` taking the title, the colour name and the percent (at most 100).
std::string SuccessChanceText(std::string_view format, float chance);

}  // namespace MissionRules

// The texts and colours of a mission that its row and its popups share.
namespace MissionTexts {

std::string Name(int nameId);
std::string Description(int nameId);
std::string Difficulty(Difficult difficult);
engine::Color GetColorByDifficult(Difficult difficult);
// The reward chosen for the mission; empty when the row has no reward at that index.
std::string RewardText(const MissionInfo& info, int rewardIndex);
// The name, the difficulty in its colour and the reward, as every view of a mission shows them.
void ShowMission(engine::Text& name, engine::Text& difficulty, engine::Text& reward, const MissionInfo& info,
                 int nameId, int rewardIndex);
// Index and size in percent of a resource's inline sprite.
void TryGetIndexAndSizeIconOfResource(ResourceID resource, int& index, int& size);

}  // namespace MissionTexts
