#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/io/Json.h"
#include "fixtures/TempDir.h"
#include "rules/GameData/ConfigDataManager.h"

namespace tables {

// A table read from JSON text written in the test, as the loader would read its asset.
template <class T>
std::shared_ptr<const T> From(const std::string& json, const std::string& key = T::AssetKey) {
  auto table = std::make_shared<T>();
  table->Read(TableReader(engine::json::Parse(json), key));
  return table;
}

// The text of the TableError reading the JSON raises ("" when it reads).
template <class T>
std::string ErrorOf(const std::string& json) {
  try {
    From<T>(json);
  } catch (const TableError& e) {
    return e.what();
  }
  return "";
}

inline std::filesystem::path ShippedAssets() { return std::filesystem::path(LB_SOURCE_DIR) / "assets"; }

// Copies the shipped design tables into a temporary folder, so a test can break one of them.
inline void CopyShippedTables(const fixtures::TempDir& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(ShippedAssets()))
    if (entry.path().extension() == ".json")
      std::filesystem::copy_file(entry.path(), dir.Path() / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
}

// Rewrites one table of the folder through edit(json).
template <class Edit>
void EditTable(const fixtures::TempDir& dir, const std::string& key, Edit edit) {
  auto json = engine::json::Parse(dir.Read(key + ".json"));
  edit(json);
  dir.Write(key + ".json", json.dump());
}

// Steps the engine until the task is done (the content store completes loads in later frames).
template <class T>
void Run(engine::Engine& engine, const engine::Task<T>& task, int maxFrames = 400) {
  engine.StepUntil([&] { return task.IsCompleted(); }, maxFrames);
  ASSERT_TRUE(task.IsCompleted());
}

// The message of the exception a finished task failed with ("" when it succeeded).
template <class T>
std::string FailureOf(const engine::Task<T>& task) {
  try {
    task.Result();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// An engine, its content store on a folder, and the persistent table manager.
class ConfigTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::ContentLoader& content = engine::ContentLoader::Current();
  ConfigDataManager* configs = nullptr;

  void UseAssets(const std::filesystem::path& root) {
    content.SetAssetsRoot(root);
    configs = ConfigDataManager::Instance();
  }
};

// The shipped data, loaded once the way the start-up loads it.
class ShippedConfigTest : public ConfigTest {
 protected:
  void SetUp() override {
    UseAssets(ShippedAssets());
    auto init = configs->InitAsync();
    tables::Run(engine, init);
    ASSERT_EQ(tables::FailureOf(init), "");
  }
};

}  // namespace tables
