/*
 * Starts the whole game twice, as version 1.9.3 and as 2.0.0, against a server minimum of 2.0.0,
 * and checks that the lower one alone gets the update panel. The constructor plants the server
 * file and the app's identity before the test body calls StartGame, and Panels then counts what is
 * on the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "fixtures/ScreenFixture.h"
#include "widgets/UI/PopupUpdateVersion.h"

namespace {

// The real start-up with a server minimum of 2.0.0 in "RemoteConfig.json", and the shipped update panel.
class UpdateGateEndToEndTest : public fixtures::ScreenTest, public ::testing::WithParamInterface<const char*> {
 protected:
  UpdateGateEndToEndTest() {
    dir.Write("RemoteConfig.json", R"({"game_lowest_version": "2.0.0"})");
    engine::Application::Current().version = GetParam();
    engine::Application::Current().identifier = "com.lanebattle.game";
  }
  std::vector<PopupUpdateVersion*> Panels() {
    std::vector<PopupUpdateVersion*> panels;
    // Inactive objects are skipped, so a hidden panel counts as none. An active object without the
    // component adds a null entry, which the test rules out before tapping.
    for (engine::GameObject* object : engine.scene().RootObjects())
      if (object->name == "UpdateVersion" && object->activeInHierarchy())
        panels.push_back(object->GetComponent<PopupUpdateVersion>());
    return panels;
  }
};

TEST_P(UpdateGateEndToEndTest, OnePanelOverTheHomeScreenOnlyBelowTheMinimum) {
  const bool below = std::string(GetParam()) == "1.9.3";
  StartGame();
  Pass(std::chrono::seconds(2));
  EXPECT_EQ(root->CurrentScreenName(), SceneName::HomeScene);
  ASSERT_EQ(Panels().size(), below ? 1u : 0u);
  // The minimum is stored on the device only when the app meets it: the 2.0.0 run keeps "2.0.0",
  // the 1.9.3 run leaves the key empty.
  EXPECT_EQ(engine::PlayerPrefs::GetString("game_lowest_version"), below ? "" : "2.0.0");
  if (!below) return;

  // Each tap of the store button opens the store page; the panel stays up. The support button does nothing.
  PopupUpdateVersion* panel = Panels()[0];
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Tap(panel->_storeButton.Get()));
  EXPECT_TRUE(Tap(panel->_storeButton.Get()));
  EXPECT_TRUE(Tap(panel->_supportButton.Get()));
  Pass(std::chrono::seconds(1));
  EXPECT_EQ(
      engine::Application::Current().OpenedUrls(),
      (std::vector<std::string>{"market://details?id=com.lanebattle.game", "market://details?id=com.lanebattle.game"}));
  EXPECT_EQ(Panels().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(AppVersions, UpdateGateEndToEndTest, ::testing::Values("1.9.3", "2.0.0"));

}  // namespace
