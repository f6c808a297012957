/*
 * Walks the cached design tables row by row and puts its tests through TableCheck::Require, which
 * throws at the first broken rule, so a run reports one problem at a time. The campaign check goes
 * first and proves facts that later checks lean on, above all that upgrade rows are numbered from
 * 1 without gaps. The checks dereference the table getters directly, so the tables must be in the
 * ConfigDataManager's cache before Validate is called. Tables are only read, and the id sets used
 * to find duplicates live inside one check. Skill level tables take a separate path through
 * ValidateSkillRows, which is handed one table at a time.
 */
#include "rules/GameData/ConfigValidator.h"

#include <set>

#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Constants/GameConfigUtils.h"
#include "rules/GameData/ConfigDataManager.h"

using TableCheck::At;
using TableCheck::Require;
using TableCheck::RequireUnit;

namespace {

// Rows are numbered from 1, so the last row has skillLevel MAX_SKILL_LEVEL + 1, one above the
// constant.
constexpr int kSkillLevels = Constants::MAX_SKILL_LEVEL + 1;
constexpr int kDecoyUnitId = 1000001;
// Indexed by a dungeon's position in the table, so the order here must stay in step with the
// branches on d in ValidateDungeons.
const int kDungeonModeIds[] = {4101, 4102, 4103};

std::string Id(int id) { return std::to_string(id); }

// A player line-up: three distinct units, each with a row and a positive food cost (quests and refunds divide
// and multiply by it).
void RequireLineUp(const UnitStatConfig& units, const std::vector<int>& ids, const std::string& asset,
                   const std::string& row, const std::string& prefix) {
  // Names for error messages, picked by position: callers must pass the ids in the order first,
  // second, third, and no more than three of them.
  static const char* const kSlots[] = {"firstUnit", "secondUnit", "thirdUnit"};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    std::string field = prefix + kSlots[i];
    // The row must be proven first, so that the food cost read next belongs to a known unit.
    RequireUnit(units, ids[i], asset, row, field);
    Require(units.GetCostFood(ids[i]) > 0, asset, row, field, "unit " + Id(ids[i]) + " must cost food above 0");
    // Comparing with the earlier slots only tests each pair once and blames the later slot. Ids
    // {5, 7, 5} pass for the first two slots and fail at i = 2, j = 0, naming thirdUnit.
    for (std::size_t j = 0; j < i; ++j)
      Require(ids[j] != ids[i], asset, row, field, "the line-up's units must be distinct");
  }
}

void RequireLevel(const UpgradeConfig& upgrades, int level, const std::string& asset, const std::string& row,
                  const std::string& field) {
  // A range test is enough because ValidateCampaign proves that row i holds level i + 1. With 30
  // rows, levels 1 to 30 pass while 0 and 31 fail. That holds only as long as the campaign check
  // runs before the other users of this helper.
  Require(level >= 1 && level <= static_cast<int>(upgrades.items.size()), asset, row, field,
          "level " + Id(level) + " is not a row of " + UpgradeConfig::AssetKey);
}

void RequireSchedule(const std::vector<SpawnElement>* schedule, const std::string& asset, int key,
                     const std::string& why) {
  // The caller does the lookup and passes its result, so one helper serves schedule tables of
  // different types. The error is filed under the schedule table, where the row has to be added,
  // while the reason text tells which row elsewhere asked for it.
  Require(schedule != nullptr, asset, "items", "age", "no schedule with age " + Id(key) + " (" + why + ")");
}

// A dungeon stage won by kills needs its schedule and at least one enemy to kill, or it could never be won.
void RequireKillSchedule(const std::vector<SpawnElement>* schedule, int plannedKills, const std::string& asset, int age,
                         const std::string& why) {
  // Tested before the kill count, so a missing schedule is reported as missing and not as one that
  // plans no enemies.
  RequireSchedule(schedule, asset, age, why);
  Require(plannedKills > 0, asset, "items", "SpawnElements",
          "the schedule with age " + Id(age) + " plans no enemy to kill (" + why + ")");
}

// The reward of a stage won by kills is shown by the collect popup, which knows these resources only.
void RequireCollectable(const ResourceData& reward, const std::string& asset, const std::string& row,
                        const std::string& field) {
  // Must match what the collect popup can show: a resource added there has to be added here too,
  // or tables using it are rejected at start-up.
  static const std::set<ResourceID> collectable = {ResourceID::Coin, ResourceID::Gem, ResourceID::ZombieKey,
                                                   ResourceID::TalentToken, ResourceID::LegendKey};
  Require(collectable.count(reward.resourceType) > 0, asset, row, field,
          "a kill dungeon's reward must be Coin, Gem, ZombieKey, TalentToken or LegendKey");
}

// Every element of every schedule: a known unit (0 allowed where the battle spawns nothing for it), no negative
// counts or times.
void RequireSpawnElements(const UnitStatConfig& units, const SpawnScheduleTable& table, const std::string& asset,
                          bool allowNoUnit) {
  // Goes through the whole table, including schedules that no age refers to, so an unused schedule
  // with a bad unit id also stops the start-up.
  for (std::size_t i = 0; i < table.items.size(); ++i) {
    const auto& elements = table.items[i].SpawnElements;
    for (std::size_t j = 0; j < elements.size(); ++j) {
      std::string field = At("SpawnElements", j) + ".";
      // Only an id of exactly 0 is let through, and only if the caller allows it. A negative id
      // still goes to the row lookup.
      if (!(allowNoUnit && elements[j].unitId == 0))
        RequireUnit(units, elements[j].unitId, asset, At("items", i), field + "unitId");
      // Zero is accepted for both: a count of 0 and a time of 0 are valid entries.
      Require(elements[j].count >= 0, asset, At("items", i), field + "count", "must not be negative");
      Require(elements[j].time >= 0, asset, At("items", i), field + "time", "must not be negative");
    }
  }
}

}  // namespace

void TableCheck::Require(bool ok, const std::string& asset, const std::string& row, const std::string& field,
                         const std::string& problem) {
  // The texts are built by the caller before this test, even when the check passes. An expression
  // in a message must therefore be valid in every case: a pointer has to be required non-null in
  // an earlier call before a later message may read through it.
  if (!ok) throw TableError(asset, row, field, problem);
}

std::string TableCheck::At(const std::string& name, std::size_t index) {
  // For example At("items", 4) gives "items[4]". The index is the zero-based position in the
  // array, not an id or a level.
  return name + "[" + std::to_string(index) + "]";
}

void TableCheck::RequireUnit(const UnitStatConfig& units, int unitId, const std::string& asset, const std::string& row,
                             const std::string& field) {
  Require(units.GetUnitStatData(unitId) != nullptr, asset, row, field,
          "unit " + Id(unitId) + " has no row in " + UnitStatConfig::AssetKey);
}

// The order matters: the campaign check proves the numbering of the upgrade rows that RequireLevel
// relies on in the event and dungeon checks. A new check that depends on another's result has to
// be placed after it.
void ConfigValidator::Validate(const ConfigDataManager& configs) {
  ValidateCampaign(configs);
  ValidateMonsterEvent(configs);
  ValidateDungeons(configs);
  ValidateHeroes(configs);
  ValidateEquipment(configs);
  ValidateRunes(configs);
  ValidateShop(configs);
  ValidateQuests(configs);
  ValidateMeta(configs);
  ValidateValues(configs);
}

void ConfigValidator::ValidateSkillRows(const std::string& asset, const ISkillDataConfig& table) {
  SkillRows rows = table.Items();
  // The length is settled first, so a short table is reported as such. The loop then ties position
  // to level: position 0 must hold skillLevel 1, and swapped, repeated or skipped levels fail at
  // the first position that differs.
  Require(rows.size() == kSkillLevels, asset, "", "items",
          "needs " + Id(kSkillLevels) + " level rows, has " + Id(static_cast<int>(rows.size())));
  for (std::size_t i = 0; i < rows.size(); ++i)
    Require(rows[i]->skillLevel == static_cast<int>(i) + 1, asset, At("items", i), "skillLevel",
            "must be " + Id(static_cast<int>(i) + 1));
}

void ConfigValidator::ValidateCampaign(const ConfigDataManager& configs) {
  const auto& units = *configs.GetUnitStatConfig();
  const auto& timelines = *configs.GetTimelineConfig();
  const auto& upgrades = *configs.GetUpgradeConfig();
  const auto& spawns = *configs.GetSpawnConfig();
  const std::string unitKey = UnitStatConfig::AssetKey;
  const std::string key = TimelineConfig::AssetKey;
  const std::string upgradeKey = UpgradeConfig::AssetKey;

  // insert().second is false when the id is already in the set, so the error names the second of
  // two equal rows.
  std::set<int> unitIds;
  for (std::size_t i = 0; i < units.items.size(); ++i)
    Require(unitIds.insert(units.items[i].unitId).second, unitKey, At("items", i), "unitId", "duplicate unit id");

  // Without this an empty table would pass the loop below unnoticed, and the failure would surface
  // later as a bad base level in some age.
  Require(!upgrades.items.empty(), upgradeKey, "", "items", "needs at least one level");
  for (std::size_t i = 0; i < upgrades.items.size(); ++i) {
    const auto& level = upgrades.items[i];
    std::string row = At("items", i);
    // Position and level are locked together here: row 0 is level 1, row 1 is level 2.
    // RequireLevel depends on this when it compares a level with the number of rows.
    Require(level.level == static_cast<int>(i) + 1, upgradeKey, row, "level", "must be " + Id(static_cast<int>(i) + 1));
    Require(level.foodSpeed > 0, upgradeKey, row, "foodSpeed", "must be above 0");
    Require(level.playerHp > 0, upgradeKey, row, "playerHp", "base hit points must be above 0");
    // A price of 0 is allowed, which makes that level free.
    Require(level.goldCostForFood.value >= 0, upgradeKey, row, "goldCostForFood.value", "must not be negative");
    Require(level.goldCostForHp.value >= 0, upgradeKey, row, "goldCostForHp.value", "must not be negative");
    // The upgrade page tests the coin balance before it pays: a price in another resource could go below 0.
    Require(level.goldCostForFood.resourceType == ResourceID::Coin, upgradeKey, row, "goldCostForFood.resourceType",
            "upgrades are paid in coins");
    Require(level.goldCostForHp.resourceType == ResourceID::Coin, upgradeKey, row, "goldCostForHp.resourceType",
            "upgrades are paid in coins");
  }

  std::set<int> ageIds;
  for (std::size_t i = 0; i < timelines.items.size(); ++i) {
    const AgeData& age = timelines.items[i];
    std::string row = At("items", i);
    Require(ageIds.insert(age.ageId).second, key, row, "ageId", "duplicate age id");
    // Player units go through the strict line-up check. The enemy units below only need a row
    // each, so they may repeat and may have a food cost of 0.
    RequireLineUp(units, {age.playerUnit.firstUnit, age.playerUnit.secondUnit, age.playerUnit.thirdUnit}, key, row,
                  "playerUnit.");
    // std::pair deduces const char* from the literals whatever their length, which gives the
    // elements one common type, as the braced list needs.
    for (auto [id, field] :
         {std::pair{age.enemyUnit.firstUnit, "enemyUnit.firstUnit"},
          std::pair{age.enemyUnit.secondUnit, "enemyUnit.secondUnit"},
          std::pair{age.enemyUnit.thirdUnit, "enemyUnit.thirdUnit"},
          std::pair{age.enemyUnit.baseId, "enemyUnit.baseId"}, std::pair{age.playerUnit.baseId, "playerUnit.baseId"}})
      RequireUnit(units, id, key, row, field);
    RequireLevel(upgrades, age.playerUnit.baseLevel, key, row, "playerUnit.baseLevel");
    Require(age.evolveData.value >= 0, key, row, "evolveData.value", "must not be negative");
    // Tower hit points are kept in a list of their own and matched by age id, so a new age needs
    // an entry there as well as in items.
    auto* tower =
        FirstOrNull(timelines.EnemyTowerHpConfigs, [&](const EnemyTowerHpConfig& t) { return t.ageId == age.ageId; });
    Require(tower && tower->enemyHp > 0, key, row, "ageId",
            "needs an EnemyTowerHpConfigs row with enemyHp above 0 for age id " + Id(age.ageId));
    // Campaign schedules are looked up by ageId, although the schedule's field is called age. The
    // monster event and the dungeons use the position number instead.
    RequireSchedule(spawns.GetCurrentSpawnElement(age.ageId), SpawnConfig::AssetKey, age.ageId,
                    "enemy age of " + key + " " + row);
  }

  // The loop below proves nothing about an empty list, so the presence of a timeline is required
  // separately.
  Require(!timelines.timelineScaleData.empty(), key, "", "TimelineScaleData", "needs at least one timeline");
  for (std::size_t i = 0; i < timelines.timelineScaleData.size(); ++i) {
    const TimelineScaleData& t = timelines.timelineScaleData[i];
    std::string row = At("TimelineScaleData", i);
    // Every timeline up to the last needs its row, and the last row is read as the highest timeline.
    Require(t.timeline == static_cast<int>(i) + 1, key, row, "timeline",
            "timelines must be 1, 2, 3, ... in order; expected " + Id(static_cast<int>(i) + 1));
    // The stored number must agree with the ids actually given, and this count then decides how
    // many of the six slots below have to be filled.
    int count = t.SumTotalAge();
    Require(t.numberAgeInTimeline == count, key, row, "numberAgeInTimeline",
            "must equal the number of positive age ids (" + Id(count) + ")");
    Require(count >= 1 && count <= Constants::MAX_AGE_TEST, key, row, "numberAgeInTimeline",
            "a timeline has 1 to " + Id(Constants::MAX_AGE_TEST) + " ages");
    auto ids = t.AgeIds();
    // With a count of 3, ageBaseId1 to ageBaseId3 must be positive and lead to rows whose age is
    // 1, 2 and 3, while the last three must be 0 or less. Ids 5, 0, 7 have a count of 2, so slot 2
    // is expected to be filled and fails on its 0.
    for (int n = 1; n <= 6; ++n) {
      std::string field = "ageBaseId" + Id(n);
      int id = ids[static_cast<std::size_t>(n - 1)];
      if (n > count) {
        Require(id <= 0, key, row, field, "ages must be given without gaps, from ageBaseId1");
        continue;
      }
      Require(id > 0, key, row, field, "ages must be given without gaps, from ageBaseId1");
      const AgeData* age = timelines.GetAgeById(id);
      // Has to come before the next check, which reads age->age in both its condition and its
      // message.
      Require(age != nullptr, key, row, field, "age id " + Id(id) + " has no row in items");
      // Ties the slot to the age's own number, so an age row fits only one slot and cannot appear
      // twice in a timeline.
      Require(age->age == n, key, row, field, "age id " + Id(id) + " has age " + Id(age->age) + ", expected " + Id(n));
    }
  }
  // Campaign schedules may use unit id 0; the other schedule tables may not.
  RequireSpawnElements(units, spawns, SpawnConfig::AssetKey, true);
}

void ConfigValidator::ValidateMonsterEvent(const ConfigDataManager& configs) {
  const auto& units = *configs.GetUnitStatConfig();
  const auto& timelines = *configs.GetTimelineConfig();
  const auto& upgrades = *configs.GetUpgradeConfig();
  const auto& event = *configs.GetMonsterTimelineConfig();
  const auto& spawns = *configs.GetMonsterSpawnConfig();
  const std::string key = MonsterTimelineConfig::AssetKey;

  Require(!event.items.empty(), key, "", "items", "needs at least one event age");
  for (std::size_t i = 0; i < event.items.size(); ++i) {
    const AgeData& age = event.items[i];
    std::string row = At("items", i);
    int n = static_cast<int>(i) + 1;
    // Position i must hold age i + 1. The same number n is used below to look up the base hit
    // points and the schedule, so a shifted row would pair an age with another age's data.
    Require(age.age == n, key, row, "age", "event age rows are read by position; expected " + Id(n));
    RequireLineUp(units, {age.playerUnit.firstUnit, age.playerUnit.secondUnit, age.playerUnit.thirdUnit}, key, row,
                  "playerUnit.");
    // Of the enemy side only the base is checked here. Units named by the event's schedules are
    // checked after the loop.
    for (auto [id, field] :
         {std::pair{age.enemyUnit.baseId, "enemyUnit.baseId"}, std::pair{age.playerUnit.baseId, "playerUnit.baseId"}})
      RequireUnit(units, id, key, row, field);
    RequireLevel(upgrades, age.playerUnit.baseLevel, key, row, "playerUnit.baseLevel");
    // The event's enemy base takes its hit points from the same age index of campaign timeline 1.
    Require(timelines.GetEnemyHp(1, n) > 0, key, row, "age",
            "timeline 1 of " + std::string(TimelineConfig::AssetKey) + " gives event age " + Id(n) +
                " no enemy base hit points");
    RequireSchedule(spawns.GetCurrentSpawnElement(n), MonsterSpawnConfig::AssetKey, n, "event age " + Id(n));
  }
  RequireSpawnElements(units, spawns, MonsterSpawnConfig::AssetKey, false);
}

void ConfigValidator::ValidateDungeons(const ConfigDataManager& configs) {
  const auto& units = *configs.GetUnitStatConfig();
  const auto& upgrades = *configs.GetUpgradeConfig();
  const auto& dungeons = *configs.GetDungeonConfig();
  const auto& bosses = *configs.GetBossDataConfig();
  const auto& equipment = *configs.GetEquipmentDataConfig();
  const std::string key = DungeonConfig::AssetKey;

  // The exact size makes the fixed loop to 3 valid, both for reading the rows and for indexing
  // kDungeonModeIds.
  Require(dungeons.items.size() == 3, key, "", "items", "needs the three dungeons Zombie, Legend, Boss in that order");
  for (std::size_t d = 0; d < 3; ++d) {
    const DungeonModeData& mode = dungeons.items[d];
    std::string row = At("items", d);
    Require(mode.dungeonModeId == kDungeonModeIds[d], key, row, "dungeonModeId",
            "must be " + Id(kDungeonModeIds[d]) + " (Zombie, Legend, Boss in that order)");
    // ResourceID{} is the enum's zero value, which a field left unset would hold, so it is refused
    // as a key resource.
    Require(mode.dailyResData.resourceType != ResourceID{} && mode.dailyResData.value > 0, key, row, "dailyResData",
            "needs a key resource and a daily amount above 0");
    Require(mode.freeAdsNumber >= 0, key, row, "freeAdsNumber", "must not be negative");
    Require(!mode.modeData.empty(), key, row, "modeData", "needs at least one age");
    for (std::size_t s = 0; s < mode.modeData.size(); ++s) {
      const DungeonAgeData& stage = mode.modeData[s];
      std::string field = At("modeData", s) + ".";
      int n = static_cast<int>(s) + 1;
      // The position rule comes first because n, not stage.age, is the key for the schedule, boss
      // and draw lookups below.
      Require(stage.age == n, key, row, field + "age", "dungeon ages are read by position; expected " + Id(n));
      RequireUnit(units, stage.baseId, key, row, field + "baseId");
      // Base and food are levelled separately, and both refer to the same upgrade table that the
      // campaign uses.
      RequireLevel(upgrades, stage.baseLevel, key, row, field + "baseLevel");
      RequireLevel(upgrades, stage.foodLevel, key, row, field + "foodLevel");
      RequireLineUp(units, {stage.playerUnit.firstUnit, stage.playerUnit.secondUnit, stage.playerUnit.thirdUnit}, key,
                    row, field + "playerUnit.");
      Require(stage.rewardData.value > 0, key, row, field + "rewardData.value", "must be above 0");
      // The dungeon is told apart by its position, which the dungeonModeId check above has already
      // tied to the expected id. The first two need a schedule with kills and a reward the popup
      // can show; the last needs a boss and an equipment draw instead.
      if (d == 0) {
        const ZombieSpawnConfig& spawns = *configs.GetZombieSpawnConfig();
        RequireKillSchedule(spawns.GetSpawnElements(n), spawns.GetZombieNumber(n), ZombieSpawnConfig::AssetKey, n,
                            "Zombie dungeon age " + Id(n));
        RequireCollectable(stage.rewardData, key, row, field + "rewardData.resourceType");
      } else if (d == 1) {
        const LegendSpawnConfig& spawns = *configs.GetLegendSpawnConfig();
        RequireKillSchedule(spawns.GetSpawnElements(n), spawns.GetLegendNumber(n), LegendSpawnConfig::AssetKey, n,
                            "Legend dungeon age " + Id(n));
        RequireCollectable(stage.rewardData, key, row, field + "rewardData.resourceType");
      } else {
        const BossDataConfigItem* boss = bosses.GetBossDataConfigItem(n);
        // The error names the boss table, since that is where the row is missing; the dungeon row
        // that needs it appears in the text. Adding a Boss dungeon age therefore means extending
        // three tables: the dungeon, the boss and the draw weights.
        Require(boss != nullptr, BossDataConfig::AssetKey, "items", "age", "no boss for Boss dungeon age " + Id(n));
        const EqmGachaData* draw = equipment.GetEqmGachaData(n);
        Require(draw != nullptr, EquipmentDataConfig::AssetKey, "eqmGachaList", "age",
                "no equipment draw weights for Boss dungeon age " + Id(n));
      }
    }
  }
  RequireSpawnElements(units, *configs.GetZombieSpawnConfig(), ZombieSpawnConfig::AssetKey, false);
  RequireSpawnElements(units, *configs.GetLegendSpawnConfig(), LegendSpawnConfig::AssetKey, false);

  const std::string bossKey = BossDataConfig::AssetKey;
  // Covers every boss row, also those for ages that the Boss dungeon does not have.
  for (std::size_t i = 0; i < bosses.items.size(); ++i) {
    const BossDataConfigItem& boss = bosses.items[i];
    std::string row = At("items", i);
    RequireUnit(units, boss.bossId, bossKey, row, "bossId");
    Require(boss.scaleDamage > 0 && boss.scaleHealth > 0, bossKey, row, "scaleHealth", "scales must be above 0");
    Require(!boss.projectileBossData.empty(), bossKey, row, "projectileBossData", "needs at least one projectile");
    // Only the sign of the projectile id is tested; it is not looked up in a table here.
    for (std::size_t p = 0; p < boss.projectileBossData.size(); ++p)
      Require(boss.projectileBossData[p].projectileId > 0, bossKey, row, At("projectileBossData", p) + ".projectileId",
              "must be a projectile id above 0");
  }
}

void ConfigValidator::ValidateHeroes(const ConfigDataManager& configs) {
  const auto& units = *configs.GetUnitStatConfig();
  const auto& heroes = *configs.GetHeroDataConfig();
  const std::string key = HeroDataConfig::AssetKey;
  // Serves two purposes: it finds duplicates while the loop fills it, and afterwards answers
  // whether the required heroes exist.
  std::set<int> ids;
  for (std::size_t i = 0; i < heroes.items.size(); ++i) {
    const HeroDataItem& hero = heroes.items[i];
    std::string row = At("items", i);
    Require(ids.insert(hero.unitId).second, key, row, "unitId", "duplicate hero id");
    RequireUnit(units, hero.unitId, key, row, "unitId");
    Require(hero.hpMod > 0 && hero.damageMod > 0, key, row, "hpMod", "factors must be above 0");
  }
  // These two ids are fixed in code, so their absence would not show up as a broken reference
  // between tables. The test must follow the loop, when the set is complete.
  for (int required : {Constants::DEFAULT_HERO_ID, GameConfigUtils::HERO_PREMIUM_ID})
    Require(ids.count(required) != 0, key, "", "items", "needs hero " + Id(required));
  // This id is also a constant in code, so its unit row is required directly. A failure is filed
  // under the unit table with no row name, because the row itself is what is missing.
  RequireUnit(units, kDecoyUnitId, UnitStatConfig::AssetKey, "", "items");
}
