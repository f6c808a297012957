/*
 * Checks how the app version is compared with another one and how the shop flag follows from that
 * comparison. Each case sets the version on the shared Application object; the shop cases also
 * write a server file and fetch it, so the flag is read after both sides are in place.
 */
#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "services/Config/VersionService.h"
#include "services/ServicesFixture.h"
#include "services/Tracking/FirebaseManager.h"

namespace {

class VersionServiceTest : public ServicesTest {
 protected:
  // The server's "version_show_shop" (none: the local default), fetched and activated.
  void FetchShopVersion(const std::string& serverValue) {
    // An empty value writes "{}", with no key at all, rather than a key holding an empty string;
    // that is what brings the local default into play.
    dir.Write("RemoteConfig.json", serverValue.empty() ? "{}" : R"({"version_show_shop": ")" + serverValue + R"("})");
    Await(FirebaseManager::Instance()->FetchData());
  }
};

TEST_F(VersionServiceTest, ComparesOverTheCommonPartsOnly) {
  struct Case {
    std::string app, other;
    int expected;
  };
  // Parts compare as numbers: 1.10.0 is above 1.9.9 because 10 > 9, where a text comparison would
  // say the opposite. "1.4" against "1.4.2" stops after two equal parts and gives 0.
  for (const Case& c : std::vector<Case>{{"1.4", "1.4.2", 0},
                                         {"1.2.7", "1.2", 0},
                                         {"1.10.0", "1.9.9", 1},
                                         {"1.9.3", "2.0.0", -1},
                                         {"0.0.1", "0.0.1", 0}}) {
    engine::Application::Current().version = c.app;
    EXPECT_EQ(VersionService::CompareWithAppVersion(c.other), c.expected) << c.app << " vs " << c.other;
  }
  engine::Application::Current().version = "1.x";
  EXPECT_THROW(VersionService::CompareWithAppVersion("1.0"), std::invalid_argument);
}

TEST_F(VersionServiceTest, TheShopFlagFollowsTheRemoteVersionAndIsFalseOnAnyError) {
  Await(FirebaseManager::Instance()->InitAsync());
  struct Case {
    std::string app, server;
    bool expected;
  };
  // The flag is true on equality alone: 1.4.3 against 1.5 differs at the second part and gives
  // false, though the app is the older one. "1.4.3" against "1.4.beta" does reach the unreadable
  // third part, and the error comes out as false instead of an exception.
  for (const Case& c : std::vector<Case>{{"1.0.0", "", false},  // the default 0.0.1
                                         {"0.0.1", "", true},
                                         {"1.4", "1.4.2", true},
                                         {"1.4.3", "1.5", false},
                                         {"1.4", "1.4.beta", true},  // the third part is never read
                                         {"1.4.3", "1.4.beta", false},
                                         {"", "1.0.0", false}}) {
    engine::Application::Current().version = c.app;
    FetchShopVersion(c.server);
    EXPECT_EQ(VersionService::IsAlwaysShowShop(), c.expected) << c.app << " vs " << c.server;
  }
}

TEST_F(VersionServiceTest, WithoutARemoteConfigurationTheShopFlagIsFalse) {
  // With a configuration, 0.0.1 would match the local default and give true, as in the second case
  // above. Here InitAsync has not run, so false can only come from the absent configuration.
  engine::Application::Current().version = "0.0.1";
  EXPECT_FALSE(VersionService::IsAlwaysShowShop());
}

}  // namespace
