/*
 * Turns each game event into an event name and an ordered parameter list, and hands both to
 * LogEvent, which does the sending. The helpers in the unnamed namespace build the lists that
 * several events share, so the events of one family carry the same keys in the same order. Whole
 * numbers enter a list as 64-bit integers, real numbers as double and texts as std::string.
 * Nothing is kept between calls, so the operations depend on no order among themselves.
 * FirebaseShowLimitedOfferEvent takes the same path from its constructor, through the singleton.
 */
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Utilities/LogTestOnly.h"
#include "services/Tracking/FirebaseManager.h"

namespace {

using Parameters = std::vector<sdk::AnalyticsParameter>;

// Shared by the three ad events. The amount goes out twice, as "revenue" and as "value", and the
// currency is fixed, so callers must pass US dollars: 0.02 gives revenue 0.02, value 0.02 and
// currency "USD". An amount in another currency would be reported as dollars without any error.
Parameters AdRevenue(double revenue, const std::string& placement) {
  return {{"revenue", revenue}, {"value", revenue}, {"currency", std::string("USD")}, {"placement", placement}};
}

// Shared by the earn, spend and buy events, whose lists are therefore identical in shape; only the
// event name tells the direction of the flow. The value is stored as given, sign included, so a
// caller that wants a bare amount must strip the sign first, as TrackBuyResourceEvent does.
Parameters ResourceFlow(const std::string& itemCategory, const std::string& itemName, const std::string& itemId,
                        const std::string& source, const std::string& sourceId, std::int64_t value,
                        std::int64_t remainingValue) {
  return {{"item_category", itemCategory},
          {"item_name", itemName},
          {"item_id", itemId},
          {"source", source},
          {"source_id", sourceId},
          {"value", value},
          {"remaining_value", remainingValue}};
}

Parameters ClickAndSource(const std::string& typeClick, const std::string& source) {
  // The first key is written in camel case, unlike the snake case keys of the other lists. The key
  // text is what gets recorded, so changing it would separate new events from those already
  // collected.
  return {{"typeClick", typeClick}, {"source", source}};
}

Parameters TeamAtLocation(const std::string& teamHero, const std::string& location, const std::string& locationId) {
  return {{"team_hero", teamHero}, {"location", location}, {"location_id", locationId}};
}

// Widens an int to the 64-bit type that the counters passed as std::int64_t already have, so that
// a list holds one integer type. No value is lost.
std::int64_t Integer(int value) { return value; }

// The returned texts are the recorded values and do not follow the enumerator names:
// SkillTreeBranch1 is sent as "skill_tree_gold" and SkillTreeBranch2 as "skill_tree_gem". Renaming
// an enumerator leaves the data unchanged, while editing a text does not.
std::string UpgradeTypeText(FirebasePlayerUpgradeType type) {
  switch (type) {
    case FirebasePlayerUpgradeType::LevelUp:
      return "level_up";
    case FirebasePlayerUpgradeType::SkillTreeBranch1:
      return "skill_tree_gold";
    case FirebasePlayerUpgradeType::SkillTreeBranch2:
      return "skill_tree_gem";
  }
  // Reached by a value outside the three cases. There is no default label, so a compiler that
  // checks switches over enumerations can point out a newly added type that has no text yet.
  return "";
}

}  // namespace

void FirebaseManager::TrackAdsImpression(double revenue, const std::string& placement) {
  LogEvent("ad_impression", AdRevenue(revenue, placement));
}

void FirebaseManager::TrackInterstitialAdsImpression(double revenue, const std::string& placement) {
  LogEvent("ad_interstitial_impression", AdRevenue(revenue, placement));
}

void FirebaseManager::TrackBannerAdsRevenue(double revenue, const std::string& placement) {
  LogEvent("ad_banner_impression", AdRevenue(revenue, placement));
}

void FirebaseManager::TrackBattleStart(int battleStart) {
  // The number is part of the event name and not a parameter: 3 gives "battle_start_3" with an
  // empty list. Each distinct number is thus an event of its own, and a total over all battles has
  // to add up the separate names.
  std::string name = "battle_start_" + std::to_string(battleStart);
  // Comes before LogEvent, so the name is passed to the test log whatever LogEvent then does with
  // the event.
  LogTestOnly::LogWarning(name);
  LogEvent(name, {});
}

void FirebaseManager::TrackBattleEndEvent(const std::string& battleType, const std::string& stageId, bool isWin,
                                          int playTime, int bossRemainHp, int foodSpend, std::int64_t foodRemaining) {
  // The outcome is sent as the text "1" or "0", not as a number or a switch, while the play time,
  // the boss's remaining health and the food counts are integers.
  LogEvent("battle_end", {{"battle_type", battleType},
                          {"stage_id", stageId},
                          {"win", std::string(isWin ? "1" : "0")},
                          {"play_time", Integer(playTime)},
                          {"boss_remaining_hp", Integer(bossRemainHp)},
                          {"food_spent", Integer(foodSpend)},
                          {"food_remaining", foodRemaining}});
}

void FirebaseManager::TrackSessionStart(int sessionStart) {
  // Numbered like the battle start: 2 gives "session_start_2". The suffix also keeps the name
  // apart from "session_start", which Firebase Analytics records by itself.
  LogEvent("session_start_" + std::to_string(sessionStart), {});
}

void FirebaseManager::TrackButtonClick(const std::string& category, const std::string& name, int id) {
  LogEvent("button_click", {{"category", category}, {"name", name}, {"id", static_cast<std::int64_t>(id)}});
}

void FirebaseManager::TrackEarnResourceEvent(const std::string& itemCategory, const std::string& itemName,
                                             const std::string& itemId, const std::string& source,
                                             const std::string& sourceId, std::int64_t value,
                                             std::int64_t remainingValue) {
  LogEvent("earn_resource", ResourceFlow(itemCategory, itemName, itemId, source, sourceId, value, remainingValue));
}

void FirebaseManager::TrackSpendResourceEvent(const std::string& itemCategory, const std::string& itemName,
                                              const std::string& itemId, const std::string& source,
                                              const std::string& sourceId, std::int64_t value,
                                              std::int64_t remainingValue) {
  LogEvent("spend_resource", ResourceFlow(itemCategory, itemName, itemId, source, sourceId, value, remainingValue));
}

// Accepts a cost with either sign: -250 and 250 both send 250. The remaining value is not touched
// and keeps its sign.
void FirebaseManager::TrackBuyResourceEvent(const std::string& itemCategory, const std::string& itemName,
                                            const std::string& itemId, const std::string& source,
                                            const std::string& sourceId, std::int64_t value,
                                            std::int64_t remainingValue) {
  // The lowest 64-bit value has no positive twin; it stays as it is rather than overflow.
  std::int64_t amount = value == INT64_MIN ? value : std::llabs(value);
  LogEvent("buy_resource", ResourceFlow(itemCategory, itemName, itemId, source, sourceId, amount, remainingValue));
}

void FirebaseManager::TrackPurchaseClick(const std::string& productId) {
  LogEvent("purchase_click", {{"product_id", productId}});
}

void FirebaseManager::TrackNotificationClick(const std::string& typeClick, const std::string& source) {
  LogEvent("notification_click", ClickAndSource(typeClick, source));
}

void FirebaseManager::TrackNotificationReceive(const std::string& typeClick, const std::string& source) {
  LogEvent("notification_receive", ClickAndSource(typeClick, source));
}

void FirebaseManager::TrackAdsClick(const std::string& typeClick, const std::string& source) {
  LogEvent("ads_click", ClickAndSource(typeClick, source));
}

void FirebaseManager::TrackAdsReward(const std::string& source, const std::string& rewardType,
                                     std::int64_t rewardValue) {
  LogEvent("ads_reward", {{"source", source}, {"reward_type", rewardType}, {"reward_value", rewardValue}});
}

void FirebaseManager::TrackBuildingEvent(const std::string& type, const std::string& buildingId,
                                         const std::string& buildingName, int buildingLevel) {
  LogEvent("building", {{"type", type},
                        {"building_id", buildingId},
                        {"building_name", buildingName},
                        {"building_level", Integer(buildingLevel)}});
}

void FirebaseManager::TrackCampingEvent(const std::string& teamHero, const std::string& location,
                                        const std::string& locationId, float timeLapse, int bonusReward) {
  // Starts from the list that the "died" event sends unchanged, then appends two entries, so the
  // order is team, location, location id, time lapse, bonus reward. The float is widened to double
  // exactly, which can show digits beyond the short decimal form, as 0.1f does.
  Parameters parameters = TeamAtLocation(teamHero, location, locationId);
  parameters.push_back({"time_lapse", static_cast<double>(timeLapse)});
  parameters.push_back({"bonus_reward", Integer(bonusReward)});
  LogEvent("camping", parameters);
}

void FirebaseManager::TrackDiedEvent(const std::string& teamHero, const std::string& location,
                                     const std::string& locationId) {
  LogEvent("died", TeamAtLocation(teamHero, location, locationId));
}

void FirebaseManager::TrackDungeonStartEvent(const std::string& dungeonId, const std::string& teamHero, int battleId) {
  LogEvent("dungeon_start", {{"dungeon_id", dungeonId}, {"team_hero", teamHero}, {"battle_id", Integer(battleId)}});
}

void FirebaseManager::TrackGachaEvent(std::int64_t totalSpend, const std::string& hero1, const std::string& hero2,
                                      const std::string& hero3, int gachaLevel, int gachaExp,
                                      const std::string& hero0) {
  // The entry for hero0 comes last here, as in the argument list, and not before "hero_1". The
  // four hero arguments have one type, as do the level and the experience, so a swapped pair
  // compiles and is recorded under the wrong keys.
  LogEvent("gacha", {{"total_spend", totalSpend},
                     {"hero_1", hero1},
                     {"hero_2", hero2},
                     {"hero_3", hero3},
                     {"gacha_level", Integer(gachaLevel)},
                     {"gacha_exp", Integer(gachaExp)},
                     {"hero_0", hero0}});
}

void FirebaseManager::TrackHeroUpgradeEvent(const std::string& heroId, int heroLevel) {
  // The plain name "upgrade" belongs to heroes; upgrades of the player are sent as
  // "player_upgrade" by TrackSkillTreeUpgradeEvent.
  LogEvent("upgrade", {{"hero_id", heroId}, {"hero_level", Integer(heroLevel)}});
}

void FirebaseManager::TrackLevelUpEvent(int playerLevel) {
  LogEvent("level_up", {{"current_level", Integer(playerLevel)}});
}

void FirebaseManager::TrackLevelLocationEntry(const std::string& currentLocation) {
  LogEvent("location_entry", {{"current_location", currentLocation}});
}

void FirebaseManager::TrackMissionCompleted(int missionId, const std::string& teamHero) {
  LogEvent("mission_completed", {{"mission_id", Integer(missionId)}, {"team_hero", teamHero}});
}

void FirebaseManager::TrackOpenChest(const std::string& itemCategory, const std::string& itemName, std::int64_t value,
                                     int bonusReward) {
  LogEvent("open_chest", {{"item_category", itemCategory},
                          {"item_name", itemName},
                          {"value", value},
                          {"bonus_reward", Integer(bonusReward)}});
}

void FirebaseManager::TrackSkillTreeUpgradeEvent(FirebasePlayerUpgradeType upgradeType) {
  // The event is sent even for a type without a text, so it still counts as an upgrade.
  LogEvent("player_upgrade", {{"type", UpgradeTypeText(upgradeType)}});
}

void FirebaseManager::TrackTeleportEvent(const std::string& sourceLocation, const std::string& targetLocation) {
  LogEvent("teleport", {{"source_location", sourceLocation}, {"target_location", targetLocation}});
}

void FirebaseManager::TrackTutorialEvent(const std::string& step, const std::string& substep, int order,
                                         double timeLapse) {
  LogEvent("tutorial", {{"step", step}, {"substep", substep}, {"order", Integer(order)}, {"time_lapse", timeLapse}});
}

void FirebaseManager::TrackingPurchaseData(const std::string& transaction, const std::string& productId) {
  LogEvent("purchase_log", {{"transaction_id", transaction}, {"product_id", productId}});
}

// Passes the caller's name on unchanged and without parameters; the caller answers for a name that
// the analytics backend accepts.
void FirebaseManager::TrackEvent(const std::string& eventName) { LogEvent(eventName, {}); }

FirebaseShowLimitedOfferEvent::FirebaseShowLimitedOfferEvent(const std::string& limitedOfferId) {
  // The instance is dereferenced at once, so the manager has to be available when the record is
  // made.
  FirebaseManager::Instance()->LogEvent("show_limited_offer", {{"limited_offer_id", limitedOfferId}});
}
