/*
 * Checks prices, costs, rewards, durations and speeds in the design tables and refuses repeated
 * lookup keys. ValidateValues hands each helper the tables it needs; the helpers walk the rows and
 * leave most tests to small shared templates and overloads, which build the row and field names
 * for the error. The helpers share no state, so their order only decides which error is met first.
 */
#include <set>

#include "rules/GameData/ConfigDataManager.h"
#include "rules/GameData/ConfigValidator.h"

using TableCheck::At;
using TableCheck::Require;

// Values the rules add, pay or divide by: no negative price, cost or reward (a negative cost would pay the player),
// no row that a first-match lookup would never reach, no unit that deals damage but cannot attack, none that
// walks backwards.
namespace {

// Zero passes, so a cost may be free and a reward empty.
void RequireNotNegative(const ResourceData& resource, const std::string& asset, const std::string& row,
                        const std::string& field) {
  Require(resource.value >= 0, asset, row, field + ".value", "must not be negative");
}

// Hands each element to the overload above with its index added to the field name, so the error
// names the exact entry. An empty list passes.
void RequireNotNegative(const std::vector<ResourceData>& resources, const std::string& asset, const std::string& row,
                        const std::string& field) {
  for (std::size_t i = 0; i < resources.size(); ++i) RequireNotNegative(resources[i], asset, row, At(field, i));
}

// Works for any pack type with a priceInUsd member, which lets the differently typed shop arrays
// share one rule.
template <class Pack>
void RequirePrices(const std::vector<Pack>& packs, const std::string& asset, const std::string& rows) {
  for (std::size_t i = 0; i < packs.size(); ++i)
    Require(packs[i].priceInUsd >= 0, asset, At(rows, i), "priceInUsd", "must not be negative");
}

// Rows whose key repeats an earlier row's are never read by the lookups, which take the first match.
template <class Row, class Key>
void RequireDistinct(const std::vector<Row>& rows, Key key, const std::string& asset, const std::string& name,
                     const std::string& field) {
  // Keys are compared as int so that ages, ids and enum values fit the same set. The set lasts for
  // one call, so only rows of the same list are compared with each other.
  std::set<int> seen;
  for (std::size_t i = 0; i < rows.size(); ++i)
    Require(seen.insert(static_cast<int>(key(rows[i]))).second, asset, At(name, i), field,
            "duplicate " + field + " " + std::to_string(static_cast<int>(key(rows[i]))));
}

// Every pack array gets the price check; those whose rows carry rewards or a duration get a
// further loop for them.
void ValidateShopValues(const ShopConfig& shop) {
  const std::string key = ShopConfig::AssetKey;
  RequirePrices(shop.items, key, "items");
  for (std::size_t i = 0; i < shop.items.size(); ++i)
    RequireNotNegative(shop.items[i].rewardResource, key, At("items", i), "rewardResource");
  RequirePrices(shop.gameSpeedPackIAP, key, "gameSpeedPackIAP");
  RequirePrices(shop.monsterEventPackIap, key, "monsterEventPackIap");
  for (std::size_t i = 0; i < shop.monsterEventPackIap.size(); ++i)
    RequireNotNegative(shop.monsterEventPackIap[i].rewardResource, key, At("monsterEventPackIap", i), "rewardResource");
  RequirePrices(shop.flashSalePackIAP, key, "flashSalePackIAP");
  for (std::size_t i = 0; i < shop.flashSalePackIAP.size(); ++i) {
    const auto& pack = shop.flashSalePackIAP[i];
    RequireNotNegative(pack.resourceData, key, At("flashSalePackIAP", i), "resourceData");
    // A duration of 0 passes; only a negative one is refused.
    Require(pack.packDuration >= 0, key, At("flashSalePackIAP", i), "packDuration", "must not be negative");
  }
  RequirePrices(shop.flashSalePremiumIAP, key, "flashSalePremiumIAP");
  for (std::size_t i = 0; i < shop.flashSalePremiumIAP.size(); ++i)
    Require(shop.flashSalePremiumIAP[i].packDuration >= 0, key, At("flashSalePremiumIAP", i), "packDuration",
            "must not be negative");
  RequirePrices(shop.gameSkipAdsIAP, key, "gameSkipAdsIAP");
  RequirePrices(shop.removeAdsIAPs, key, "removeAdsIAPs");
  for (std::size_t i = 0; i < shop.removeAdsIAPs.size(); ++i)
    RequireNotNegative(shop.removeAdsIAPs[i].rewards, key, At("removeAdsIAPs", i), "rewards");
}

void ValidateDrawCosts(const RuneDataConfig& runes, const SkillCommonConfig& skills) {
  for (std::size_t i = 0; i < runes.CommonRuneConfigs.size(); ++i) {
    std::string row = At("CommonRuneConfigs", i);
    RequireNotNegative(runes.CommonRuneConfigs[i].CostGacha_1, RuneDataConfig::AssetKey, row, "CostGacha_1");
    RequireNotNegative(runes.CommonRuneConfigs[i].CostGacha_10, RuneDataConfig::AssetKey, row, "CostGacha_10");
  }
  const std::string key = SkillCommonConfig::AssetKey;
  for (std::size_t i = 0; i < skills.items.size(); ++i) {
    RequireNotNegative(skills.items[i].costGacha_1, key, At("items", i), "costGacha_1");
    RequireNotNegative(skills.items[i].costGacha_10, key, At("items", i), "costGacha_10");
  }
  // The index t picks the timeline entry and a the row inside it. Both go into the error, t in the
  // row and a in the field, so it leads to a single reward.
  for (std::size_t t = 0; t < skills.skillResourceConfigs.size(); ++t) {
    const auto& timeline = skills.skillResourceConfigs[t];
    for (std::size_t a = 0; a < timeline.configItems.size(); ++a)
      RequireNotNegative(timeline.configItems[a].resourceData, key, At("skillResourceConfigs", t),
                         At("configItems", a) + ".resourceData");
  }
}

void ValidateDistinctRows(const ConfigDataManager& configs) {
  // Generic, so one lambda reads the age from the rows of all five tables below.
  auto age = [](const auto& row) { return row.age; };
  RequireDistinct(configs.GetSpawnConfig()->items, age, SpawnConfig::AssetKey, "items", "age");
  RequireDistinct(configs.GetZombieSpawnConfig()->items, age, ZombieSpawnConfig::AssetKey, "items", "age");
  RequireDistinct(configs.GetLegendSpawnConfig()->items, age, LegendSpawnConfig::AssetKey, "items", "age");
  RequireDistinct(configs.GetMonsterSpawnConfig()->items, age, MonsterSpawnConfig::AssetKey, "items", "age");
  RequireDistinct(configs.GetBossDataConfig()->items, age, BossDataConfig::AssetKey, "items", "age");
  RequireDistinct(
      configs.GetTrialPremiumConfig()->items, [](const TrialPremiumConfigItem& r) { return r.type; },
      TrialPremiumConfig::AssetKey, "items", "type");
  const auto& wheel = *configs.GetLuckyWheelConfig();
  // Items and elements are checked apart because the same groupId is meant to occur in both:
  // ValidateMeta requires each group of items to have its match in elements.
  for (const auto* groups : {&wheel.items, &wheel.elements}) {
    std::string name = groups == &wheel.items ? "items" : "elements";
    RequireDistinct(
        *groups, [](const LuckyGroupData& g) { return g.groupId; }, LuckyWheelConfig::AssetKey, name, "groupId");
    // Each group is a call of its own, so rewardIndex 1 may appear in every group but not twice
    // within one.
    for (std::size_t i = 0; i < groups->size(); ++i)
      RequireDistinct((*groups)[i].luckyRewardData, [](const LuckyRewardData& r) { return r.rewardIndex; },
                      LuckyWheelConfig::AssetKey, At(name, i) + ".luckyRewardData", "rewardIndex");
  }
}

// The attack rule depends on damage. A unit with damage 10 and atkSpeed 0.5 waits 1 / 0.5 = 2
// between attacks, while atkSpeed 0 would divide by zero; with damage 0 the same atkSpeed 0
// passes.
void ValidateUnitSpeeds(const UnitStatConfig& units) {
  for (std::size_t i = 0; i < units.items.size(); ++i) {
    std::string row = At("items", i);
    // Bases deal no damage and never attack; a unit that deals damage waits 1 / atkSpeed between attacks.
    if (units.items[i].damage > 0)
      Require(units.items[i].atkSpeed > 0, UnitStatConfig::AssetKey, row, "atkSpeed",
              "must be above 0 for a unit that deals damage");
    // Applies to bases too, which is why 0 has to be allowed: a unit may stand still.
    Require(units.items[i].moveSpeed >= 0, UnitStatConfig::AssetKey, row, "moveSpeed", "must not be negative");
  }
}

}  // namespace

// Rune and skill tables go to one helper because both hold draw costs for one and for ten.
// ValidateDistinctRows takes the whole manager, as it reads from many tables.
void ConfigValidator::ValidateValues(const ConfigDataManager& configs) {
  ValidateShopValues(*configs.GetShopConfig());
  ValidateDrawCosts(*configs.GetRuneConfig(), *configs.GetSkillCommonConfig());
  ValidateDistinctRows(configs);
  ValidateUnitSpeeds(*configs.GetUnitStatConfig());
}
