#pragma once
#include <memory>
#include <string>

#include "core/Data/GameEnums.h"
#include "core/Utilities/Singleton/PersistentMonoSingleton.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/OrderedMap.h"
#include "engine/tasks/Task.h"
#include "rules/GameData/ApiConfigs.h"
#include "rules/GameData/BossDataConfig.h"
#include "rules/GameData/DungeonConfig.h"
#include "rules/GameData/EquipmentDataConfig.h"
#include "rules/GameData/HeroDataConfig.h"
#include "rules/GameData/LuckyWheelConfig.h"
#include "rules/GameData/MissionConfig.h"
#include "rules/GameData/MonsterTimelineConfig.h"
#include "rules/GameData/QuestDataConfig.h"
#include "rules/GameData/RuneDataConfig.h"
#include "rules/GameData/SevenDayLoginConfig.h"
#include "rules/GameData/ShopConfig.h"
#include "rules/GameData/SkillCommonConfig.h"
#include "rules/GameData/SkillDataConfig.h"
#include "rules/GameData/SpawnConfigs.h"
#include "rules/GameData/TalentDataConfig.h"
#include "rules/GameData/TimelineConfig.h"
#include "rules/GameData/TrialPremiumConfig.h"
#include "rules/GameData/UnitStatConfig.h"
#include "rules/GameData/UpgradeConfig.h"

// Loads every design table once, keeps it for the whole run and hands the same read-only rows to every caller.
// Tables are keyed by their asset key ("GameData." + class name, "Runtime.Config." for the two server tables).
class ConfigDataManager : public PersistentMonoSingleton<ConfigDataManager> {
 public:
  static constexpr const char* SKILL_DATA_CONFIG_ASSET_FORMAT = "GameData.{0}SkillDataConfig";
  template <class T>
  using Table = std::shared_ptr<const T>;

  // Loads the 22 start-up tables in order, then checks them against what the rules rely on and loads the skill
  // level tables. The first failure is logged naming the table and ends the task.
  engine::Task<void> InitAsync();

  // The cached table of type T when the cache holds one under its key (none when the entry is of another type),
  // else a fresh load.
  template <class T>
  engine::Task<Table<T>> Load(engine::CancellationToken token = {});
  template <class T>
  engine::Task<Table<T>> Load(std::string assetName, engine::CancellationToken token, std::string defaultAssetName);
  // Loads and caches without looking at the cache, replacing an existing entry.
  template <class T>
  engine::Task<Table<T>> Preload(engine::CancellationToken token = {});
  // A failure of the first load counts as no asset and falls back to defaultAssetName, whose failure is not
  // caught. The result is cached under assetName.
  template <class T>
  engine::Task<Table<T>> Preload(std::string assetName, engine::CancellationToken token, std::string defaultAssetName);
  // Never loads; none when the table is not cached or the entry is of another type.
  template <class T>
  Table<T> GetData() const;

  engine::Task<void> LoadTimelineConfig(engine::CancellationToken token = {}) {
    return Discard(Load<TimelineConfig>(token));
  }
  engine::Task<void> LoadUnitStatConfig(engine::CancellationToken token = {}) {
    return Discard(Load<UnitStatConfig>(token));
  }
  engine::Task<void> LoadSpawnConfig(engine::CancellationToken token = {}) { return Discard(Load<SpawnConfig>(token)); }
  engine::Task<void> LoadUpgradeConfig(engine::CancellationToken token = {}) {
    return Discard(Load<UpgradeConfig>(token));
  }
  engine::Task<void> LoadShopConfig(engine::CancellationToken token = {}) { return Discard(Load<ShopConfig>(token)); }
  engine::Task<void> LoadQuestConfig(engine::CancellationToken token = {}) {
    return Discard(Load<QuestDataConfig>(token));
  }
  engine::Task<void> LoadRuneConfig(engine::CancellationToken token = {}) {
    return Discard(Load<RuneDataConfig>(token));
  }
  engine::Task<void> LoadDungeonConfig(engine::CancellationToken token = {}) {
    return Discard(Load<DungeonConfig>(token));
  }
  engine::Task<void> LoadLuckWheelConfig(engine::CancellationToken token = {}) {
    return Discard(Load<LuckyWheelConfig>(token));
  }
  engine::Task<void> LoadZombieSpawnConfig(engine::CancellationToken token = {}) {
    return Discard(Load<ZombieSpawnConfig>(token));
  }
  engine::Task<void> LoadLegendSpawnConfig(engine::CancellationToken token = {}) {
    return Discard(Load<LegendSpawnConfig>(token));
  }
  engine::Task<void> LoadSkillCommonConfig(engine::CancellationToken token = {}) {
    return Discard(Load<SkillCommonConfig>(token));
  }
  engine::Task<void> LoadMonsterTimelineConfig(engine::CancellationToken token = {}) {
    return Discard(Load<MonsterTimelineConfig>(token));
  }
  engine::Task<void> LoadMonsterSpawnConfig(engine::CancellationToken token = {}) {
    return Discard(Load<MonsterSpawnConfig>(token));
  }
  engine::Task<void> LoadTalentDataConfig(engine::CancellationToken token = {}) {
    return Discard(Load<TalentDataConfig>(token));
  }
  engine::Task<void> LoadHeroDataConfig(engine::CancellationToken token = {}) {
    return Discard(Load<HeroDataConfig>(token));
  }
  engine::Task<void> LoadBossDataConfig(engine::CancellationToken token = {}) {
    return Discard(Load<BossDataConfig>(token));
  }
  engine::Task<void> LoadEquipmentDataConfig(engine::CancellationToken token = {}) {
    return Discard(Load<EquipmentDataConfig>(token));
  }
  engine::Task<void> LoadMissionConfig(engine::CancellationToken token = {}) {
    return Discard(Load<MissionConfig>(token));
  }
  engine::Task<void> LoadTrialPremiumConfig(engine::CancellationToken token = {}) {
    return Discard(Load<TrialPremiumConfig>(token));
  }
  engine::Task<void> LoadSevenDayLoginConfig(engine::CancellationToken token = {}) {
    return Discard(Load<SevenDayLoginConfig>(token));
  }
  // The server tables: keyed loads without a default asset; their shared secrets come from the settings.
  engine::Task<Table<ApiUtilsConfig>> LoadApiUtilsConfig(engine::CancellationToken token = {});
  engine::Task<Table<ApiGiftCodeConfig>> LoadApiGiftCodeConfig(engine::CancellationToken token = {});

  Table<TimelineConfig> GetTimelineConfig() const { return GetData<TimelineConfig>(); }
  Table<UnitStatConfig> GetUnitStatConfig() const { return GetData<UnitStatConfig>(); }
  Table<SpawnConfig> GetSpawnConfig() const { return GetData<SpawnConfig>(); }
  Table<UpgradeConfig> GetUpgradeConfig() const { return GetData<UpgradeConfig>(); }
  Table<ShopConfig> GetShopConfig() const { return GetData<ShopConfig>(); }
  Table<QuestDataConfig> GetQuestConfig() const { return GetData<QuestDataConfig>(); }
  Table<RuneDataConfig> GetRuneConfig() const { return GetData<RuneDataConfig>(); }
  Table<DungeonConfig> GetDungeonConfig() const { return GetData<DungeonConfig>(); }
  Table<LuckyWheelConfig> GetLuckyWheelConfig() const { return GetData<LuckyWheelConfig>(); }
  Table<ZombieSpawnConfig> GetZombieSpawnConfig() const { return GetData<ZombieSpawnConfig>(); }
  Table<LegendSpawnConfig> GetLegendSpawnConfig() const { return GetData<LegendSpawnConfig>(); }
  Table<SkillCommonConfig> GetSkillCommonConfig() const { return GetData<SkillCommonConfig>(); }
  Table<MonsterTimelineConfig> GetMonsterTimelineConfig() const { return GetData<MonsterTimelineConfig>(); }
  Table<MonsterSpawnConfig> GetMonsterSpawnConfig() const { return GetData<MonsterSpawnConfig>(); }
  Table<TalentDataConfig> GetTalentDataConfig() const { return GetData<TalentDataConfig>(); }
  Table<HeroDataConfig> GetHeroDataConfig() const { return GetData<HeroDataConfig>(); }
  Table<BossDataConfig> GetBossDataConfig() const { return GetData<BossDataConfig>(); }
  Table<EquipmentDataConfig> GetEquipmentDataConfig() const { return GetData<EquipmentDataConfig>(); }
  Table<MissionConfig> GetMissionConfig() const { return GetData<MissionConfig>(); }
  Table<ApiUtilsConfig> GetApiUtilsConfigInfo() const { return GetData<ApiUtilsConfig>(); }
  Table<TrialPremiumConfig> GetTrialPremiumConfig() const { return GetData<TrialPremiumConfig>(); }
  Table<SevenDayLoginConfig> GetSevenDayLoginConfig() const { return GetData<SevenDayLoginConfig>(); }
  Table<ApiGiftCodeConfig> GetApiGiftCodeInfo() const { return GetData<ApiGiftCodeConfig>(); }

  // Skill level rows, loaded on first demand per skill and cached; none when the asset reads as none.
  engine::Task<Table<SkillRows>> GetSkillDataConfigItems(SkillType skillType, engine::CancellationToken token = {});
  // The row whose skillLevel equals level; none when no row matches.
  engine::Task<Table<SkillDataConfigItem>> GetSkillDataConfigItem(SkillType skillType, int level,
                                                                  engine::CancellationToken token = {});
  // Loads the rows of every skill not cached yet, Freeze to Shock.
  engine::Task<void> LoadSkillConfig(engine::CancellationToken token = {});

  // Mission draws over the first mission row.
  MissionInfo GetRandomMissionInfo() const;
  MissionNameData GetRandomMissionNameData() const;
  // -1 (no reward) when the mission has no rewards.
  int GetRandomRewardIndex(const MissionInfo& missionInfo) const;
  void GetRandomMissionData(MissionInfo& missionInfo, MissionNameData& missionNameData, int& rewardIndex) const;
  // The empty record (all zero, no rewards) when no entry has that difficulty.
  MissionInfo GetMissionInfo(Difficult difficult) const;
  // {nameId} when the id is among the names, else {0}.
  MissionNameData GetMissionNameData(int nameId) const;

 private:
  template <class T>
  static engine::Task<void> Discard(engine::Task<Table<T>> load) {
    co_await load;
  }
  template <class T>
  static Table<T> ReadTable(const engine::DataAsset& asset);
  static void LogLoadFailure(const std::string& key, std::exception_ptr error);
  const MissionData& Missions() const;
  // The servers' shared secrets are build settings, never asset data.
  static std::string Setting(const std::string& name);

  engine::OrderedMap<std::string, std::shared_ptr<const DesignTable>> cachedData;
  engine::OrderedMap<SkillType, Table<SkillRows>> skillConfigItemsDictionary;
};

template <class T>
ConfigDataManager::Table<T> ConfigDataManager::ReadTable(const engine::DataAsset& asset) {
  auto table = std::make_shared<T>();
  table->Read(TableReader(asset.data, asset.key));
  if constexpr (requires { T::SecretSetting; }) table->SetSecretKey(Setting(T::SecretSetting));
  return table;
}

template <class T>
ConfigDataManager::Table<T> ConfigDataManager::GetData() const {
  const auto* entry = cachedData.Find(T::AssetKey);
  return entry ? std::dynamic_pointer_cast<const T>(*entry) : nullptr;
}

template <class T>
engine::Task<ConfigDataManager::Table<T>> ConfigDataManager::Load(engine::CancellationToken token) {
  if (cachedData.Contains(T::AssetKey)) co_return GetData<T>();
  co_return co_await Preload<T>(token);
}

template <class T>
engine::Task<ConfigDataManager::Table<T>> ConfigDataManager::Preload(engine::CancellationToken token) {
  const std::string key = T::AssetKey;
  Table<T> table;
  try {
    auto asset = co_await engine::ContentLoader::Current().LoadDataAsync(key, token);
    table = ReadTable<T>(*asset);
  } catch (...) {
    LogLoadFailure(key, std::current_exception());
    throw;
  }
  cachedData.Remove(key);
  cachedData.Set(key, table);
  co_return table;
}

template <class T>
engine::Task<ConfigDataManager::Table<T>> ConfigDataManager::Load(std::string assetName,
                                                                  engine::CancellationToken token,
                                                                  std::string defaultAssetName) {
  if (const auto* entry = cachedData.Find(assetName)) co_return std::dynamic_pointer_cast<const T>(*entry);
  co_return co_await Preload<T>(assetName, token, defaultAssetName);
}

template <class T>
engine::Task<ConfigDataManager::Table<T>> ConfigDataManager::Preload(std::string assetName,
                                                                     engine::CancellationToken token,
                                                                     std::string defaultAssetName) {
  auto& loader = engine::ContentLoader::Current();
  Table<T> table;
  try {
    auto asset = co_await loader.LoadDataAsync(assetName, token);
    if (asset && !asset->data.is_null()) table = ReadTable<T>(*asset);
  } catch (...) {
    LogLoadFailure(assetName, std::current_exception());
  }
  if (!table) {
    auto fallback = co_await loader.LoadDataAsync(defaultAssetName, token);
    table = ReadTable<T>(*fallback);
  }
  cachedData.Remove(assetName);
  cachedData.Set(assetName, table);
  co_return table;
}
