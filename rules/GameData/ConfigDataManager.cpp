/*
 * Loads the design tables at start-up, checks them together, and answers lookups for skills and
 * missions. Tables load one after another, and the skill tables come last, each checked on its own
 * as it loads. Skill rows are cached by type, so later requests for a loaded skill need no asset.
 * Mission lookups read the single settings row of the mission table and return copies.
 */
#include "rules/GameData/ConfigDataManager.h"

#include "core/Utilities/Settings/BuildSettings.h"
#include "core/Utilities/TextFormat.h"
#include "engine/core/Random.h"
#include "rules/GameData/ConfigValidator.h"

engine::Task<void> ConfigDataManager::InitAsync() {
  // The token ties the loads to this object's lifetime, so destroying the manager cancels a load
  // still running.
  auto token = GetCancellationTokenOnDestroy();
  co_await LoadTimelineConfig(token);
  co_await LoadUnitStatConfig(token);
  co_await LoadSpawnConfig(token);
  co_await LoadUpgradeConfig(token);
  co_await LoadShopConfig(token);
  co_await LoadQuestConfig(token);
  co_await LoadRuneConfig(token);
  co_await LoadDungeonConfig(token);
  co_await LoadLuckWheelConfig(token);
  co_await LoadZombieSpawnConfig(token);
  co_await LoadLegendSpawnConfig(token);
  co_await LoadSkillCommonConfig(token);
  co_await LoadMonsterTimelineConfig(token);
  co_await LoadMonsterSpawnConfig(token);
  co_await LoadTalentDataConfig(token);
  co_await LoadHeroDataConfig(token);
  co_await LoadBossDataConfig(token);
  co_await LoadEquipmentDataConfig(token);
  co_await LoadMissionConfig(token);
  co_await LoadApiUtilsConfig(token);
  co_await LoadTrialPremiumConfig(token);
  co_await LoadSevenDayLoginConfig(token);
  // A table that breaks what the rules rely on stops the start-up here rather than failing mid-game.
  try {
    // The check receives the whole manager, so it must stay after the loads above; a table loaded
    // later would not be there to check.
    ConfigValidator::Validate(*this);
  } catch (const TableError& e) {
    engine::Debug::LogError(e.what());
    throw;
  }
  co_await LoadSkillConfig(token);
}

// Rethrows the stored exception only to sort it by type. A table error already names its asset, so
// its text is logged alone, while other errors get the key added. The caller still has to pass the
// failure on.
void ConfigDataManager::LogLoadFailure(const std::string& key, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const engine::OperationCanceled&) {
    // A cancelled load is no fault of the table.
  } catch (const TableError& e) {
    engine::Debug::LogError(e.what());
  } catch (const std::exception& e) {
    engine::Debug::LogError("Design table " + key + " could not be loaded: " + e.what());
  }
}

// An unset value is not an error: the empty text is returned after a warning, and start-up goes
// on.
std::string ConfigDataManager::Setting(const std::string& name) {
  std::string value = BuildSettings::Read(name);
  // The value itself is never logged.
  if (value.empty()) engine::Debug::LogWarning("Setting " + name + " is not set; the server requests go unsigned");
  return value;
}

engine::Task<ConfigDataManager::Table<ApiUtilsConfig>> ConfigDataManager::LoadApiUtilsConfig(
    engine::CancellationToken token) {
  return Load<ApiUtilsConfig>(ApiUtilsConfig::AssetKey, token, "");
}

// Start-up does not await this table, so it loads when a caller asks for it.
engine::Task<ConfigDataManager::Table<ApiGiftCodeConfig>> ConfigDataManager::LoadApiGiftCodeConfig(
    engine::CancellationToken token) {
  return Load<ApiGiftCodeConfig>(ApiGiftCodeConfig::AssetKey, token, "");
}

engine::Task<ConfigDataManager::Table<SkillRows>> ConfigDataManager::GetSkillDataConfigItems(
    SkillType skillType, engine::CancellationToken token) {
  if (const auto* cached = skillConfigItemsDictionary.Find(skillType)) co_return *cached;
  const std::string key = TextFormat::Format(SKILL_DATA_CONFIG_ASSET_FORMAT, skillType);
  auto& loader = engine::ContentLoader::Current();
  // Declared outside the try so that the handler can tell whether the load succeeded. It stays
  // null when the load itself fails, and then there is nothing to release.
  std::shared_ptr<const engine::DataAsset> asset;
  Table<SkillRows> rows;
  try {
    asset = co_await loader.LoadDataAsync(key, token);
    // An asset with null data means a skill without rows. It gives nullptr instead of an error,
    // and no cache entry is made here.
    if (asset->data.is_null()) {
      loader.Release(key);
      co_return nullptr;
    }
    auto table = CreateSkillDataConfig(skillType);
    table->Read(TableReader(asset->data, key));
    ConfigValidator::ValidateSkillRows(key, *table);
    // The rows get a shared list of their own, which outlives both the temporary table and the
    // release of the asset.
    rows = std::make_shared<const SkillRows>(table->Items());
  } catch (...) {
    if (asset) loader.Release(key);
    LogLoadFailure(key, std::current_exception());
    throw;
  }
  // A load of the same skill that finished first keeps its entry; this call still returns its own rows.
  skillConfigItemsDictionary.TryAdd(skillType, rows);
  loader.Release(key);
  co_return rows;
}

// nullptr covers both a skill without rows and a level without a row, so callers must test the
// result.
engine::Task<ConfigDataManager::Table<SkillDataConfigItem>> ConfigDataManager::GetSkillDataConfigItem(
    SkillType skillType, int level, engine::CancellationToken token) {
  auto rows = co_await GetSkillDataConfigItems(skillType, token);
  if (!rows) co_return nullptr;
  for (const auto& row : *rows)
    if (row->skillLevel == level) co_return row;
  co_return nullptr;
}

engine::Task<void> ConfigDataManager::LoadSkillConfig(engine::CancellationToken token) {
  for (auto& [type, name] : engine::EnumNames<SkillType>::values) {
    auto rows = co_await GetSkillDataConfigItems(type, token);
    // For a skill with rows the entry already exists and this changes nothing. For one without
    // rows it stores the nullptr, so later requests return at once instead of loading the asset
    // again.
    skillConfigItemsDictionary.TryAdd(type, rows);
  }
}

// Throws std::out_of_range when the mission table has no rows, and so do the mission lookups below
// that go through it.
const MissionData& ConfigDataManager::Missions() const { return GetMissionConfig()->FirstOnlyConfig(); }

// Picks a mission with a chance in proportion to its rate. With rates 50, 30 and 20 and a roll of
// 60, the first subtraction leaves 10 and the second leaves -20, so the second mission is
// returned. The rates need not add up to 100.
MissionInfo ConfigDataManager::GetRandomMissionInfo() const {
  const auto& infos = Missions().missionInfos;
  float total = 0;
  for (const MissionInfo& info : infos) total += info.appearanceRate;
  float r = engine::Random::Range(0.0f, total);
  for (const MissionInfo& info : infos) {
    r -= info.appearanceRate;
    // The test is strictly below 0, so a mission with a rate of 0 cannot be picked.
    if (r < 0) return info;
  }
  // Reached when the list is empty, the rates add up to 0, or the roll is not used up by the
  // subtractions; the caller then gets a default mission.
  return {};
}

MissionNameData ConfigDataManager::GetRandomMissionNameData() const {
  const auto& names = Missions().missionsNameData;
  if (names.empty()) return {};
  return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

int ConfigDataManager::GetRandomRewardIndex(const MissionInfo& missionInfo) const {
  // -1 marks a mission without rewards, so the result must be tested before it is used as an
  // index.
  if (missionInfo.resourcesData.empty()) return -1;
  return engine::Random::Range(0, static_cast<int>(missionInfo.resourcesData.size()));
}

void ConfigDataManager::GetRandomMissionData(MissionInfo& missionInfo, MissionNameData& missionNameData,
                                             int& rewardIndex) const {
  missionInfo = GetRandomMissionInfo();
  missionNameData = GetRandomMissionNameData();
  // The index belongs to the mission just drawn, so this must follow the mission roll; an index
  // drawn for another mission could lie past the end of this one's rewards.
  rewardIndex = GetRandomRewardIndex(missionInfo);
}

// The first mission of the difficulty is returned, or a default one when none matches, without an
// error.
MissionInfo ConfigDataManager::GetMissionInfo(Difficult difficult) const {
  for (const MissionInfo& info : Missions().missionInfos)
    if (info.difficult == difficult) return info;
  return {};
}

// An unknown id gives a default entry in the same way, so a caller that must tell the two apart
// has to compare the id.
MissionNameData ConfigDataManager::GetMissionNameData(int nameId) const {
  for (const MissionNameData& name : Missions().missionsNameData)
    if (name.nameId == nameId) return name;
  return {};
}
