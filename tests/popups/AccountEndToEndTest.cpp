#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Data/Records/CloudDocument.h"
#include "core/UI/LoadingScreen.h"
#include "core/Utilities/Constants/NT.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Scenes/HomeScene/Tabs/BattleTab.h"
#include "popups/Settings/ConfirmPopup.h"
#include "popups/Settings/ConnectAccountPopup.h"
#include "popups/Settings/SettingPopup.h"

namespace {

using namespace std::chrono_literals;

// One phone whose player reaches the account popup from the battle page's settings button, with a scripted Google
// dialog, the clipboard and a visible loading overlay.
class Phone : public fixtures::GameDevice {
 public:
  Phone() {
    sdk::Sdk::Current().Set<sdk::IGoogleSignIn>(google);
    sdk::Sdk::Current().Set<sdk::IClipboard>(clipboard);
    sdk::Sdk::Current().Set<sdk::IBackend>(backend);
  }
  // The overlay object the loading screen shows and hides, kept across screens as the loading screen is.
  void WithOverlay() {
    overlay = engine::GameObject::Create("LoadingOverlay");
    overlay->keepAcrossScreens = true;
    overlay->SetActive(false);
    LoadingScreen::Instance()->loadingObject = overlay.Get();
  }
  SettingPopup* OpenSettings() {
    auto* page = Home()->root()->GetComponentInChildren<BattleTab>(true);
    EXPECT_TRUE(Tap(page->settingBtn.Get()));
    return Popup<SettingPopup>(SceneName::SettingPopup);
  }
  ConnectAccountPopup* OpenAccount() {
    EXPECT_TRUE(Tap(OpenSettings()->ConnectAccountButton.Get()));
    return Popup<ConnectAccountPopup>(SceneName::ConnectAccountPopup);
  }
  template <class T>
  T* Popup(std::string_view name) {
    return root->Find<T>(std::string(name));
  }
  // Steps up to five seconds until a toast with the text is up.
  bool WaitForToast(const std::string& text) {
    for (int i = 0; i < 50; ++i) {
      auto texts = ToastTexts();
      if (std::find(texts.begin(), texts.end(), text) != texts.end()) return true;
      Pass(100ms);
    }
    return false;
  }
  // Taps the account popup's cloud button and the confirm popup's yes.
  void ConfirmCloud(engine::Button* button) {
    ASSERT_TRUE(Tap(button));
    ASSERT_EQ(OpenPopupNames().back(), "ConfirmPopup");
    ASSERT_TRUE(Tap(Popup<ConfirmPopup>(SceneName::ConfirmPopup)->buttonYes.Get()));
  }
  static bool Shown(const engine::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }
  bool OverlayShown() const { return overlay && overlay->activeSelf(); }

  std::shared_ptr<sdk::SimGoogleSignIn> google = std::make_shared<sdk::SimGoogleSignIn>();
  std::shared_ptr<sdk::SimClipboard> clipboard = std::make_shared<sdk::SimClipboard>();
  std::shared_ptr<sdk::SimBackend> backend = std::make_shared<sdk::SimBackend>();
  engine::Handle<engine::GameObject> overlay;
};

TEST(AccountEndToEndTest, AGoogleAccountCarriesTheProgressToASecondPhone) {
  fixtures::TempDir cloud;  // the backend's documents, shared by both phones
  std::string account;
  {
    Phone one;
    one.ShareCloudDocuments(cloud.Path());
    one.StartGame([](UserInfo& user) { user.SetResource(ResourceID::Coin, 777); });
    one.WithOverlay();
    ConnectAccountPopup* popup = one.OpenAccount();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(one.OpenPopupNames(), std::vector<std::string>{"ConnectAccountPopup"}) << "the settings popup closed";
    // A guest: the Google button only, no id, no cloud buttons.
    EXPECT_TRUE(Phone::Shown(popup->connectAccountButtonAndroid.Get()));
    EXPECT_FALSE(Phone::Shown(popup->connectAccountButtonIOS.Get()));
    EXPECT_EQ(popup->textButtonConnectAndroid->text, "Connect with Google");
    EXPECT_FALSE(popup->playerIdRow->activeSelf());
    EXPECT_FALSE(Phone::Shown(popup->saveDataToCloud.Get()));
    EXPECT_FALSE(Phone::Shown(popup->loadDataFromCloud.Get()));

    EXPECT_TRUE(one.Tap(popup->connectAccountButtonAndroid.Get()));
    EXPECT_TRUE(one.WaitForToast("Signed in"));
    account = one.User().BindingPlayerId.value_or("");
    ASSERT_FALSE(account.empty());
    EXPECT_NE(account, one.User().GuestPlayerId);
    EXPECT_EQ(one.User().PlayerId(), account);
    EXPECT_EQ(popup->textButtonConnectAndroid->text, "Connected");
    EXPECT_FALSE(popup->connectAccountButtonAndroid->interactable) << "binding is one way";
    EXPECT_EQ(popup->playerIdText->text, account);
    EXPECT_TRUE(Phone::Shown(popup->saveDataToCloud.Get()));
    EXPECT_TRUE(Phone::Shown(popup->loadDataFromCloud.Get()));

    EXPECT_TRUE(one.Tap(popup->copyIdPlayer.Get()));
    EXPECT_EQ(one.clipboard->text, account);
    EXPECT_TRUE(one.WaitForToast("Copied"));

    // Closing the account popup reopens the settings, now with the gift-code entry.
    EXPECT_TRUE(one.Tap(popup->closeButton.Get()));
    EXPECT_EQ(one.OpenPopupNames(), std::vector<std::string>{"SettingPopup"});
    EXPECT_TRUE(one.Popup<SettingPopup>(SceneName::SettingPopup)->giftCodeRow->activeSelf());
    EXPECT_TRUE(one.Tap(one.Popup<SettingPopup>(SceneName::SettingPopup)->closeButton.Get()));

    popup = one.OpenAccount();
    one.ConfirmCloud(popup->saveDataToCloud.Get());
    EXPECT_TRUE(one.WaitForToast("Progress saved"));
    EXPECT_FALSE(one.OverlayShown());
  }
  {
    Phone two;
    two.ShareCloudDocuments(cloud.Path());
    two.StartGame();
    two.WithOverlay();
    EXPECT_EQ(two.User().GetResource(ResourceID::Coin), 0);
    ConnectAccountPopup* popup = two.OpenAccount();
    EXPECT_TRUE(two.Tap(popup->connectAccountButtonAndroid.Get()));
    EXPECT_TRUE(two.WaitForToast("Signed in"));
    EXPECT_EQ(two.User().BindingPlayerId, account) << "the same account on another phone";

    fixtures::PostCounter reload(std::string(NT::ReloadUIAfterLoadData));
    two.log.Clear();
    two.ConfirmCloud(popup->loadDataFromCloud.Get());
    EXPECT_TRUE(two.WaitForToast("Progress loaded"));
    EXPECT_EQ(reload.count, 1);
    EXPECT_FALSE(two.OverlayShown());
    two.Pass(2s);
    EXPECT_TRUE(two.log.Contains("DataPersistence Init")) << "the start-up ran again from the loading screen";
    EXPECT_EQ(two.root->CurrentScreenName(), SceneName::HomeScene);
    EXPECT_TRUE(two.OpenPopupNames().empty());
    EXPECT_EQ(two.User().GetResource(ResourceID::Coin), 777) << "the first phone's record";
    EXPECT_EQ(two.User().BindingPlayerId, account);
  }
}

class AccountTest : public ::testing::Test, public Phone {};

TEST_F(AccountTest, ACancelledGoogleDialogBindsNothingAndSaysNothing) {
  google->outcome = sdk::SimGoogleSignIn::Outcome::Error;  // the player closes the dialog
  StartGame();
  ConnectAccountPopup* popup = OpenAccount();
  EXPECT_TRUE(Tap(popup->connectAccountButtonAndroid.Get()));
  Pass(2s);
  EXPECT_EQ(google->dialogs, 1);
  EXPECT_FALSE(User().HasBindingPlayerId()) << "the guest fallback binds nothing";
  EXPECT_TRUE(ToastTexts().empty());
  EXPECT_EQ(popup->textButtonConnectAndroid->text, "Connect with Google");
  EXPECT_FALSE(Shown(popup->saveDataToCloud.Get()));
}

// What the cloud holds for the account when its progress is loaded on this phone.
enum class CloudCopy { None, UnreadableMainWithAnEventDocument };

class AccountLoadFailTest : public AccountTest, public ::testing::WithParamInterface<CloudCopy> {
 protected:
  void Store(const std::string& account) {
    if (GetParam() == CloudCopy::None) return;
    auto& store = sdk::Sdk::Current().Get<sdk::IDocumentStore>();
    UserInfo foreign;  // another account's record under this one's id: refused when read
    foreign.BindingPlayerId = "acc-other";
    foreign.SetResource(ResourceID::Coin, 999);
    store.SetAsync("player_info", account, ToCloudDocument(foreign)).Result();
    UserInfoEvent event;
    event.BindingPlayerId = account;
    event.CurPlayerAgeIndex = 3;
    store.SetAsync("player_info_event", account, ToCloudDocument(event)).Result();
  }
};

TEST_P(AccountLoadFailTest, ALoadThatBringsNoMainRecordKeepsTheProgressAndSaysSo) {
  StartGame([](UserInfo& user) { user.SetResource(ResourceID::Coin, 55); });
  WithOverlay();
  ConnectAccountPopup* popup = OpenAccount();
  EXPECT_TRUE(Tap(popup->connectAccountButtonAndroid.Get()));
  ASSERT_TRUE(WaitForToast("Signed in"));
  Store(User().BindingPlayerId.value_or(""));
  const UserInfo* before = &User();
  fixtures::PostCounter reload(std::string(NT::ReloadUIAfterLoadData));
  ConfirmCloud(popup->loadDataFromCloud.Get());
  EXPECT_TRUE(WaitForToast("No saved progress was found in the cloud"));
  const auto toasts = ToastTexts();
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Progress loaded"), 0);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(reload.count, 0);
  EXPECT_EQ(&User(), before);
  EXPECT_EQ(User().GetResource(ResourceID::Coin), 55);
  EXPECT_EQ(root->CurrentScreenName(), SceneName::HomeScene);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"ConnectAccountPopup"}) << "no restart";
}

INSTANTIATE_TEST_SUITE_P(CloudCopies, AccountLoadFailTest,
                         ::testing::Values(CloudCopy::None, CloudCopy::UnreadableMainWithAnEventDocument));

TEST_F(AccountTest, WithTheBackendDownTheCloudFailsAtOnceAndTheOverlayGoes) {
  backend->status = sdk::DependencyStatus::UnavailableOther;
  StartGame([](UserInfo& user) { user.BindingPlayerId = "acc-1"; });
  WithOverlay();
  ConnectAccountPopup* popup = OpenAccount();
  ASSERT_TRUE(Shown(popup->saveDataToCloud.Get()));
  ConfirmCloud(popup->saveDataToCloud.Get());
  EXPECT_TRUE(WaitForToast("Could not save your progress"));
  EXPECT_TRUE(log.Contains("the cloud document database is not started"));
  EXPECT_FALSE(OverlayShown()) << "well before the overlay's own 10 seconds";

  ConfirmCloud(popup->loadDataFromCloud.Get());
  EXPECT_TRUE(WaitForToast("No saved progress was found in the cloud"));
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(root->CurrentScreenName(), SceneName::HomeScene);
}

}  // namespace
