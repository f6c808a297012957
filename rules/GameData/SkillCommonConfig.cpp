/*
 * Reads the skill cost and skip-reward tables and answers what skipping ages of a timeline pays.
 * Both lookups take the first config with a matching timeline and give an empty result when there
 * is none. They then index configItems by age - 1, so the order of the entries in the table
 * matters.
 */
#include "rules/GameData/SkillCommonConfig.h"

#include <stdexcept>

SkillCommonConfigItem SkillCommonConfigItem::Read(const TableReader& r) {
  // Values are assigned by position, so this order must follow the member declarations; swapping
  // the two costs would still compile.
  return {r.IntArray("fragmentRequired"), r.Resource("costGacha_1"), r.Resource("costGacha_10")};
}

SkillResourceConfigItem SkillResourceConfigItem::Read(const TableReader& r) {
  return {r.Int("age"), r.Resources("resourceData")};
}

SkillResourceConfig SkillResourceConfig::Read(const TableReader& r) {
  return {r.Int("timeline"), r.Rows("configItems", &SkillResourceConfigItem::Read)};
}

void SkillCommonConfig::ReadMore(const TableReader& root) {
  skillResourceConfigs = root.Rows("skillResourceConfigs", &SkillResourceConfig::Read);
}

engine::OrderedMap<ResourceID, std::int64_t> SkillCommonConfig::GetSkipRewardData(int timeline, int age) const {
  engine::OrderedMap<ResourceID, std::int64_t> rewards;
  auto* config =
      FirstOrNull(skillResourceConfigs, [&](const SkillResourceConfig& c) { return c.timeline == timeline; });
  if (!config) return rewards;
  if (age < 1) throw std::out_of_range("skip rewards need an age from 1");
  // With three entries, age 2 sums indexes 1 and 2, while age 4 starts past the end and returns an
  // empty map.
  for (std::size_t i = static_cast<std::size_t>(age - 1); i < config->configItems.size(); ++i)
    for (const ResourceData& d : config->configItems[i].resourceData) rewards[d.resourceType] += d.value;
  return rewards;
}

std::vector<ResourceData> SkillCommonConfig::GetRewardData(int timeline, int age) const {
  std::vector<ResourceData> rewards;
  auto* config =
      FirstOrNull(skillResourceConfigs, [&](const SkillResourceConfig& c) { return c.timeline == timeline; });
  if (!config) return rewards;
  // Checked before the subtraction below, since age 0 would otherwise wrap to a huge index.
  if (age < 1 || static_cast<std::size_t>(age) > config->configItems.size())
    throw std::out_of_range("no skip rewards for this age");
  for (const ResourceData& d : config->configItems[static_cast<std::size_t>(age - 1)].resourceData)
    if (d.resourceType != static_cast<ResourceID>(0) && d.value != 0) rewards.push_back(d);
  return rewards;
}
