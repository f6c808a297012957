/*
 * Loads the design tables into the test world's engine and builds single JSON rows for the small
 * tables a test writes in place of the shipped ones. The builders keep no state: a test hands
 * their results to World::Rows or World::Edit, then calls World::Load.
 */
#include "RulesWorld.h"

namespace rules_test {

// The quest table is not among the world's tables (tests that need one write and load it).
void World::Load() { fixtures::LoadDesignTables(engine, false); }

// The visual id repeats the unit id, and the columns without a parameter get fixed values.
Json UnitRow(int unitId, float hp, float damage, std::int64_t unlockValue) {
  return {{"unitId", unitId},
          {"visualId", unitId},
          {"hp", hp},
          {"damage", damage},
          {"atkSpeed", 1.0},
          {"atkRange", 2.0},
          {"moveSpeed", 1.5},
          {"meleeAtkRange", 1.0},
          {"compensateRange", 0},
          {"dropGold", 5},
          {"costFood", 10},
          {"projectileId", 0},
          {"unlockValue", unlockValue},
          {"visualSize", 1.0}};
}

// The enum goes in as its number, the form the tables hold.
Json Resource(ResourceID type, std::int64_t value) {
  return {{"resourceType", static_cast<int>(type)}, {"value", value}};
}

namespace {
Json Side(const LineUp& l) {
  return {{"firstUnit", l.first},
          {"secondUnit", l.second},
          {"thirdUnit", l.third},
          {"baseId", l.baseId},
          {"baseLevel", l.baseLevel}};
}
}  // namespace

// Both line-ups become nested objects through Side, so player and enemy share one set of keys.
Json AgeRow(int ageId, int age, LineUp player, LineUp enemy, Json evolvePrice) {
  return {{"ageId", ageId},
          {"bgId", 1},
          {"iconId", 1},
          {"age", age},
          {"ambienceId", "a"},
          {"enemyUnit", Side(enemy)},
          {"playerUnit", Side(player)},
          {"compensateCoin", 10},
          {"evolveData", std::move(evolvePrice)}};
}

Json TimelineRow(int timeline, const std::vector<int>& ageIds) {
  Json row = {{"timeline", timeline}};
  // Six columns are written whatever the list's length, with 0 for an unused one: ids {7, 8} give
  // ageBaseId1 = 7, ageBaseId2 = 8 and 0 in the other four. Pass at most six ids, since
  // numberAgeInTimeline takes the full size.
  for (std::size_t i = 0; i < 6; ++i) row["ageBaseId" + std::to_string(i + 1)] = i < ageIds.size() ? ageIds[i] : 0;
  row["numberAgeInTimeline"] = static_cast<int>(ageIds.size());
  return row;
}

// foodSpeed is derived from the level, so level 2 gives 3.0.
Json UpgradeRow(int level, Json foodPrice, std::int64_t playerHp, Json hpPrice) {
  return {{"level", level},
          {"foodSpeed", 1.0 + level},
          {"goldCostForFood", std::move(foodPrice)},
          {"playerHp", playerHp},
          {"goldCostForHp", std::move(hpPrice)}};
}

Json TalentNode(int nodeId, StatType statType, const std::vector<float>& accumulate) {
  return {{"nodeId", nodeId}, {"statType", static_cast<int>(statType)}, {"accumulate", accumulate}};
}

}  // namespace rules_test
