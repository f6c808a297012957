// The design-table reader with the validator: the first byte picks a table, the rest replaces that table's file
// among the shipped assets. A start-up table is loaded into the shipped set and the set checked as at start-up; a
// skill level table is read and checked on its own, as on first demand. A bad table is a TableError or a content
// error, never anything else.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Utilities/TextFormat.h"
#include "fuzz/world/FuzzWorld.h"
#include "rules/GameData/ConfigDataManager.h"
#include "rules/GameData/ConfigValidator.h"

namespace {

namespace fs = std::filesystem;

// The loader keeps what it read; a table's file is read anew only once every reference is dropped.
void Forget(const std::string& key) {
  auto& loader = engine::ContentLoader::Current();
  while (loader.ReferenceCount(key) > 0) loader.Release(key);
}

template <class T>
void LoadStartUpTable(const std::string& key) {
  Forget(key);
  auto load = ConfigDataManager::Instance()->Preload<T>();
  FuzzWorld().StepUntil([&] { return load.IsCompleted(); });
  load.Result();
}

template <class T>
void CheckStartUpTable(const std::string& key) {
  LoadStartUpTable<T>(key);
  ConfigValidator::Validate(*ConfigDataManager::Instance());
}

template <SkillType Type>
void CheckSkillTable(const std::string& key) {
  Forget(key);
  auto asset = engine::ContentLoader::Current().LoadData(key);
  auto table = CreateSkillDataConfig(Type);
  table->Read(TableReader(asset->data, key));
  ConfigValidator::ValidateSkillRows(key, *table);
}

struct Table {
  std::string key;
  void (*check)(const std::string& key);
  void (*restore)(const std::string& key);
};

template <class T>
Table StartUp() {
  return {T::AssetKey, &CheckStartUpTable<T>, &LoadStartUpTable<T>};
}

template <SkillType Type>
Table Skill() {
  return {TextFormat::Format(ConfigDataManager::SKILL_DATA_CONFIG_ASSET_FORMAT, Type), &CheckSkillTable<Type>, &Forget};
}

// The seeds' first bytes index this list: add tables at its end.
const Table Tables[] = {
    StartUp<TimelineConfig>(),        StartUp<UnitStatConfig>(),     StartUp<SpawnConfig>(),
    StartUp<UpgradeConfig>(),         StartUp<ShopConfig>(),         StartUp<QuestDataConfig>(),
    StartUp<RuneDataConfig>(),        StartUp<DungeonConfig>(),      StartUp<LuckyWheelConfig>(),
    StartUp<ZombieSpawnConfig>(),     StartUp<LegendSpawnConfig>(),  StartUp<SkillCommonConfig>(),
    StartUp<MonsterTimelineConfig>(), StartUp<MonsterSpawnConfig>(), StartUp<TalentDataConfig>(),
    StartUp<HeroDataConfig>(),        StartUp<BossDataConfig>(),     StartUp<EquipmentDataConfig>(),
    StartUp<MissionConfig>(),         StartUp<ApiUtilsConfig>(),     StartUp<TrialPremiumConfig>(),
    StartUp<SevenDayLoginConfig>(),   Skill<SkillType::Freeze>(),    Skill<SkillType::Shock>(),
    Skill<SkillType::Meteor>(),       Skill<SkillType::Morale>(),    Skill<SkillType::Buff>(),
    Skill<SkillType::Decoy>(),        Skill<SkillType::Recover>(),   Skill<SkillType::Push>(),
};

// A copy of the shipped assets folder (copies, not links: the game refuses to read a table through a link), whose
// one fuzzed table is replaced per input; the world's tables are loaded from it.
const fs::path& Assets() {
  static const fs::path root = [] {
    fs::path dir = fs::temp_directory_path() / ("lanebattle-fuzz-assets-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(fs::path(LB_SOURCE_DIR) / "assets"))
      fs::copy(entry.path(), dir / entry.path().filename(), fs::copy_options::recursive);
    engine::ContentLoader::Current().SetAssetsRoot(dir);
    return dir;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  FuzzWorld();
  const Table& table = Tables[data[0] % std::size(Tables)];
  const fs::path file = Assets() / (table.key + ".json");
  fs::remove(file);
  std::ofstream(file, std::ios::binary) << FuzzText(data + 1, size - 1);
  try {
    table.check(table.key);
  } catch (const TableError&) {
  } catch (const engine::ContentError&) {
  }
  fs::remove(file);
  fs::copy_file(fs::path(LB_SOURCE_DIR) / "assets" / (table.key + ".json"), file);
  table.restore(table.key);
  return 0;
}
