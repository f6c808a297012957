#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/device/PlayerPrefs.h"
#include "fixtures/ScreenFixture.h"

namespace {

// The real start-up with a server minimum of 2.0.0 in "RemoteConfig.json".
class UpdateGateEndToEndTest : public fixtures::ScreenTest, public ::testing::WithParamInterface<const char*> {
 protected:
  UpdateGateEndToEndTest() {
    engine::ContentLoader::Current().RegisterTemplate("UpdateVersion", [](engine::GameObject&) {});
    dir.Write("RemoteConfig.json", R"({"game_lowest_version": "2.0.0"})");
    engine::Application::Current().version = GetParam();
  }
  int Panels() {
    int count = 0;
    for (engine::GameObject* object : engine.scene().RootObjects())
      if (object->name == "UpdateVersion" && object->activeInHierarchy()) ++count;
    return count;
  }
};

TEST_P(UpdateGateEndToEndTest, OnePanelOverTheHomeScreenOnlyBelowTheMinimum) {
  const bool below = std::string(GetParam()) == "1.9.3";
  StartGame();
  Pass(std::chrono::seconds(2));
  EXPECT_EQ(root->CurrentScreenName(), SceneName::HomeScene);
  EXPECT_EQ(Panels(), below ? 1 : 0);
  EXPECT_EQ(engine::PlayerPrefs::GetString("game_lowest_version"), below ? "" : "2.0.0");
}

INSTANTIATE_TEST_SUITE_P(AppVersions, UpdateGateEndToEndTest, ::testing::Values("1.9.3", "2.0.0"));

}  // namespace
