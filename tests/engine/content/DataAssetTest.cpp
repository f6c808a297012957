/*
 * Checks how the content store turns a key into a data asset. Loads write JSON into the temporary
 * assets folder, start a task, and step the engine, since a valid key completes only in a later
 * frame while a bad key or a cancelled token ends the task at once. Successful loads share one
 * asset and add a reference each; failed and cancelled ones must leave the count at zero.
 */
#include "ContentTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace {
using engine::ContentError;

TEST(ContentKeyTest, KeysAreNamesNeverPaths) {
  for (const char* good : {"GameData.UnitStatConfig", "KTR.en", "sprite_age_icon_atlas[3]", "toast_text", "2100001"})
    EXPECT_NO_THROW(engine::ValidateContentKey(good)) << good;

  // Each key is paired with a fragment its error must contain. "GameData..x" shows that ".." is
  // refused inside a name too, not only as the whole key.
  const std::pair<std::string, const char*> bad[] = {
      {"", "empty"},
      {"Save/UserInfo", "separator"},
      {"..\\config", "separator"},
      {"..", "\"..\""},
      {"GameData..x", "\"..\""},
      {std::string("a\nb"), "control"},
      {"/etc/passwd", "separator"},
  };
  for (auto& [key, reason] : bad) {
    try {
      engine::ValidateContentKey(key);
      ADD_FAILURE() << "accepted '" << key << "'";
    } catch (const ContentError& e) {
      // The message must quote the key as given; for the empty key this looks for two quotes side
      // by side.
      EXPECT_NE(std::string(e.what()).find("'" + key + "'"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
}

// Uses a plain engine because the fixture's SetUp would replace the default root being checked.
TEST(ContentKeyTest, TheDefaultAssetsFolderIsTheShippedOne) {
  engine::Engine engine;
  EXPECT_EQ(engine::ContentLoader::Current().AssetsRoot(), std::filesystem::path(LB_SOURCE_DIR) / "assets");
}

using DataAssetTest = ContentTest;

TEST_F(DataAssetTest, LoadsCompleteOnTheNextFrameAndCountReferences) {
  assets.Write("GameData.UnitStatConfig.json", R"({"Items": [{"id": 1}, {"id": 2}]})");

  auto first = content.LoadDataAsync("GameData.UnitStatConfig");
  // The second request is made before the first finishes, and both must yield the same asset while
  // counting two references.
  auto second = content.LoadDataAsync("GameData.UnitStatConfig");
  EXPECT_FALSE(first.IsCompleted());
  engine.Step();
  ASSERT_TRUE(first.IsCompleted());
  const auto& asset = first.Result();
  EXPECT_EQ(asset->key, "GameData.UnitStatConfig");
  EXPECT_EQ(asset->data["Items"][1]["id"], 2);
  EXPECT_EQ(second.Result(), asset);
  EXPECT_EQ(content.ReferenceCount("GameData.UnitStatConfig"), 2);

  content.Release("GameData.UnitStatConfig");
  EXPECT_EQ(content.ReferenceCount("GameData.UnitStatConfig"), 1);
  content.Release("GameData.UnitStatConfig");
  EXPECT_EQ(content.ReferenceCount("GameData.UnitStatConfig"), 0);
  EXPECT_EQ(asset->data["Items"].size(), 2u);  // a holder keeps its copy after the last release

  // Released for good: the next load reads the file again.
  assets.Write("GameData.UnitStatConfig.json", R"({"Items": []})");
  EXPECT_TRUE(content.LoadData("GameData.UnitStatConfig")->data["Items"].empty());

  engine::LogCapture log;
  content.Release("GameData.Other");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "GameData.Other"));
}

TEST_F(DataAssetTest, BadAndUnknownKeysFailNamingTheKey) {
  auto pathKey = content.LoadDataAsync("../config/secrets");
  // No step comes before this, and ContentErrorOf expects a completed task, so a refusal delayed
  // to the next frame would fail here.
  EXPECT_NE(ContentErrorOf(pathKey).find("'../config/secrets'"), std::string::npos);  // at once, no file touched

  auto unknown = content.LoadDataAsync("GameData.Missing");
  EXPECT_FALSE(unknown.IsCompleted());
  engine.Step();
  EXPECT_NE(ContentErrorOf(unknown).find("unknown content key 'GameData.Missing'"), std::string::npos);
  EXPECT_EQ(content.ReferenceCount("GameData.Missing"), 0);

  EXPECT_THROW(content.LoadData("GameData.Missing"), ContentError);
}

TEST_F(DataAssetTest, AMalformedAssetFailsWithItsKeyAndPlace) {
  assets.Write("GameData.Broken.json", "{\n  \"Items\": [1, 2,\n}");
  auto load = content.LoadDataAsync("GameData.Broken");
  engine.Step();
  std::string error = ContentErrorOf(load);
  EXPECT_NE(error.find("'GameData.Broken'"), std::string::npos) << error;
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_EQ(content.ReferenceCount("GameData.Broken"), 0);
}

TEST_F(DataAssetTest, ACancelledLoadEndsWithOperationCanceledAndTakesNoReference) {
  assets.Write("GameData.AgeConfig.json", "{}");
  engine::CancellationSource source;
  auto load = content.LoadDataAsync("GameData.AgeConfig", source.Token());
  // Cancelled between the request and the step that would have completed it.
  source.Cancel();
  engine.Step();
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_THROW(load.Result(), engine::OperationCanceled);
  EXPECT_EQ(content.ReferenceCount("GameData.AgeConfig"), 0);

  // With a token cancelled beforehand the task is complete on return, without a step.
  auto already = content.LoadDataAsync("GameData.AgeConfig", source.Token());
  ASSERT_TRUE(already.IsCompleted());
  EXPECT_THROW(already.Result(), engine::OperationCanceled);
}

TEST_F(DataAssetTest, ADestroyedOwnerCancelsItsLoad) {
  assets.Write("GameData.AgeConfig.json", "{}");
  auto* owner = engine::GameObject::Create("Owner");
  auto load = content.LoadDataAsync("GameData.AgeConfig", owner->DestroyToken());
  // Destroying the owner cancels its token, so the pending load ends like one cancelled by hand.
  engine::DestroyImmediate(owner);
  engine.Step();
  EXPECT_THROW(load.Result(), engine::OperationCanceled);
  EXPECT_EQ(content.ReferenceCount("GameData.AgeConfig"), 0);
}

}  // namespace
