/*
 * Holds the mission logic that works on saved records and plain numbers, apart from the texts it
 * formats for the views. FillBoard makes the set of slots whole before a board is drawn.
 * RemainingSeconds feeds both the countdown and GetSkipPrice, while SuccessChance feeds both the
 * shown percent and the roll, so what the player sees and what is decided share one source. The
 * text helpers build localization keys and inline sprite tags from ids and enum values.
 */
#include "popups/Mission/MissionRules.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "battle/Common/SaturatedInt.h"
#include "core/Data/UserInfo.h"
#include "core/Utilities/Extensions/StringExtensions.h"
#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "rules/GameData/ConfigDataManager.h"

namespace MissionRules {

namespace {

constexpr int SecondsPerHour = 3600;
// 64 bits wide so that the price product is too: 20 times the cap of 1e9 hours does not fit an
// int.
constexpr std::int64_t GemsPerHour = 20;

// Only a running mission holds its heroes here; ids left in an ended or claimed record do not
// count.
bool HeldByAnother(const UserInfo& user, int heroId, int slot) {
  for (const auto& [key, mission] : user.MissionsPlayer)
    if (key != slot && mission.status == MissionStatus::DidActive &&
        std::find(mission.heroIds.begin(), mission.heroIds.end(), heroId) != mission.heroIds.end())
      return true;
  return false;
}

}  // namespace

void FillBoard(UserInfo& user, int slots) {
  // Walks the keys and not the records, because the body removes entries.
  for (int key : user.MissionsPlayer.Keys()) {
    if (key >= 0 && key < slots) continue;
    engine::Debug::LogWarning("[Mission] slot " + std::to_string(key) + " is not on the board of " +
                              std::to_string(slots) + "; removed");
    // A copy, since the hero ids are still needed after the record is removed.
    const MissionPlayer dropped = *user.MissionsPlayer.Find(key);
    user.MissionsPlayer.Remove(key);
    // A hero is freed only if marked as on a mission and not sent out by another running one. If
    // stray slot 5 and slot 1 both list hero 8 and slot 1 is running, hero 8 stays busy.
    for (int heroId : dropped.heroIds)
      if (user.GetHeroStatus(heroId) == HeroStatus::Mission && !HeldByAnother(user, heroId, key))
        user.SetHeroStatus(heroId, HeroStatus::Available);
  }
  const ConfigDataManager& configs = *ConfigDataManager::Instance();
  for (int slot = 0; slot < slots; ++slot) {
    // A claimed record still fills its slot, so no new mission is dealt there until Claim clears
    // the whole board.
    if (user.MissionsPlayer.Contains(slot)) continue;
    MissionInfo info;
    MissionNameData name;
    int rewardIndex = 0;
    configs.GetRandomMissionData(info, name, rewardIndex);
    MissionPlayer mission;
    mission.startTime = MissionPlayer::NoStartTime;
    mission.status = MissionStatus::Available;
    mission.nameId = name.nameId;
    mission.difficult = info.difficult;
    mission.rewardIndex = rewardIndex;
    user.AddMission(slot, mission);
  }
}

// True for an empty board as well, as std::all_of is for an empty range.
bool AllClaimed(const UserInfo& user) {
  return std::all_of(user.MissionsPlayer.begin(), user.MissionsPlayer.end(),
                     [](const auto& entry) { return entry.second.status == MissionStatus::Claimed; });
}

void ReleaseHeroes(UserInfo& user, const MissionPlayer& mission) {
  // Setting a status adds a hero the record lacks: a stray id in a saved mission must not give a hero away.
  for (int heroId : mission.heroIds)
    if (user.heroData.Contains(heroId)) user.SetHeroStatus(heroId, HeroStatus::Available);
}

// Start plus duration minus now. A start at 1000 with 1.5 hours ends at 6400, so at 6000 there are
// 400 seconds left. Sums that do not fit 64 bits give a limit value instead of wrapping round to
// the wrong sign.
std::int64_t RemainingSeconds(const MissionPlayer& mission, const MissionInfo& info, std::int64_t now) {
  // The no-start value is the smallest 64-bit number: it never enters the sums below.
  if (mission.startTime == MissionPlayer::NoStartTime) return 0;
  const std::int64_t duration = SaturatedInt64(info.durationInHours * static_cast<float>(SecondsPerHour));
  std::int64_t end = 0;
  std::int64_t left = 0;
  if (__builtin_add_overflow(mission.startTime, duration, &end)) return std::numeric_limits<std::int64_t>::max();
  // This difference can overflow only when end and now have opposite signs, so the sign of end
  // tells the direction: a negative end lies far in the past, any other far in the future.
  if (__builtin_sub_overflow(end, now, &left))
    return end < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  return left;
}

// Hours are rounded down, but the price never falls below one hour's: 9000 seconds give 2 hours
// and 40 gems, 1800 seconds give 0 hours and 20 gems. The cap of 1e9 keeps the conversion to int
// in range even for the largest result of RemainingSeconds.
SkipPrice GetSkipPrice(std::int64_t remainingSeconds) {
  SkipPrice skip;
  const double hours = static_cast<double>(remainingSeconds) / SecondsPerHour;
  skip.remainHours = hours >= 1 ? static_cast<int>(std::min(hours, 1e9)) : 0;
  skip.price = ResourceData{ResourceID::Gem, skip.remainHours > 0 ? GemsPerHour * skip.remainHours : GemsPerHour};
  return skip;
}

float SuccessChance(const MissionInfo& info, std::size_t heroes) {
  return info.ratioSuccess * static_cast<float>(heroes);
}

// A chance of 100 or more is reached by every draw, so SuccessChance needs no clamp for the roll.
bool IsSuccess(float chance) { return chance >= static_cast<float>(engine::Random::Range(0, 100)); }

const char* GetColorSuccessChancePercent(float percent) {
  if (percent < 40) return "red";
  if (percent < 80) return "yellow";
  return "green";
}

// The limit of 100 is for display only: three heroes at 40 each give 120, shown as 100.
std::string SuccessChanceText(std::string_view format, float chance) {
  return TextFormat::Format(format, LocalizationUtils::GetGeneralLocalized("success_chance"),
                            GetColorSuccessChancePercent(chance), std::min(chance, 100.0f));
}

}  // namespace MissionRules

namespace MissionTexts {

std::string Name(int nameId) {
  return LocalizationUtils::GetGeneralLocalized(TextFormat::Format("mission_name_{0}", nameId));
}

std::string Description(int nameId) {
  return LocalizationUtils::GetGeneralLocalized(TextFormat::Format("mission_description_{0}", nameId));
}

// The enumerator's own name becomes the localization key, so renaming one also changes the text
// that is looked up.
std::string Difficulty(Difficult difficult) {
  return LocalizationUtils::GetGeneralLocalized(StringExtensions::ToSnakeCase(engine::EnumToString(difficult)));
}

engine::Color GetColorByDifficult(Difficult difficult) {
  switch (difficult) {
    case Difficult::Easy:
      return engine::Color(0, 1, 0);
    case Difficult::Medium:
      return engine::Color(1, 235.0f / 255.0f, 4.0f / 255.0f);
    default:
      return engine::Color(1, 0, 0);
  }
}

// A RuneGacha reward is written in words and returns early; the rest get an inline sprite. A
// TalentToken, for instance, yields the tag <size=120%><sprite index=10></size> before the amount.
std::string RewardText(const MissionInfo& info, int rewardIndex) {
  const ResourceData* reward = info.GetRewardByIndex(rewardIndex);
  if (!reward) return {};
  const std::string title = LocalizationUtils::GetGeneralLocalized("reward_text");
  const std::string amount = GlobalFunction::ShortFormat(reward->value);
  if (reward->resourceType == ResourceID::RuneGacha)
    return title + ": " + amount + " " + LocalizationUtils::GetGeneralLocalized("gacha_rune_tab_title");
  int index = 0;
  int size = 0;
  TryGetIndexAndSizeIconOfResource(reward->resourceType, index, size);
  return TextFormat::Format("{0}: <size={1}%><sprite index={2}></size>{3}", title, size, index, amount);
}

void ShowMission(engine::Text& name, engine::Text& difficulty, engine::Text& reward, const MissionInfo& info,
                 int nameId, int rewardIndex) {
  name.text = Name(nameId);
  difficulty.text = Difficulty(info.difficult);
  difficulty.color = GetColorByDifficult(info.difficult);
  reward.text = RewardText(info, rewardIndex);
}

// Sets both outputs for every resource, so the values passed in do not matter. The size starts at
// 100 and only a case that differs overrides it.
void TryGetIndexAndSizeIconOfResource(ResourceID resource, int& index, int& size) {
  size = 100;
  switch (resource) {
    case ResourceID::ZombieKey:
      index = 12;
      break;
    case ResourceID::Essence:
      index = 7;
      break;
    case ResourceID::TalentToken:
      index = 10;
      size = 120;
      break;
    case ResourceID::LegendKey:
      index = 11;
      break;
    case ResourceID::BossKey:
      index = 6;
      break;
    default:  // gems, food, event coins, draws and coins share the first sprite
      index = 1;
      break;
  }
}

}  // namespace MissionTexts
