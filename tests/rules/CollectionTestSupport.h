#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RulesWorld.h"
#include "engine/text/Localization.h"
#include "rules/GameData/QuestDataConfig.h"

namespace rules_test {

// Selects English and gives it these texts (key -> text), read from the world's assets.
inline void UseTexts(World& w, const Json& texts) {
  w.assets.Write("KTR.en.json", texts.dump());
  engine::Localization::Current().SetSelectedLocale(engine::Locale{"en", "English (en)", "English"});
}

// The quest table is not among the world's tables: writes this one and loads it (after World::Load).
inline void LoadQuestTable(World& w, const Json& table) {
  w.assets.Write(std::string(QuestDataConfig::AssetKey) + ".json", table.dump());
  engine::Task<void> load = ConfigDataManager::Instance()->LoadQuestConfig();
  ASSERT_TRUE(w.engine.StepUntil([&] { return load.IsCompleted(); }, 400));
  load.Result();
}

// The text of a shipped asset file.
inline std::string ReadShippedAsset(const std::string& name) {
  std::ifstream in(std::filesystem::path(LB_SOURCE_DIR) / "assets" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps what a draw hands its callback.
struct RewardIds {
  std::vector<int> ids;
  int calls = 0;
  UserInfo::RewardIdsCallback Callback() {
    return [this](const std::vector<int>& received) {
      ids = received;
      ++calls;
    };
  }
};

}  // namespace rules_test
