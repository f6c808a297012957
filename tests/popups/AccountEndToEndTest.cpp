/*
 * Drives the account popup on simulated phones: Google sign-in, saving to and loading from the
 * cloud, and what a failure leaves behind. Phone puts scripted services in place of the real ones
 * and walks by taps from the settings button through the account popup to the confirmation.
 * Services and starting progress are set up before or in StartGame, and progress reaches a second
 * phone through a shared document folder. Cloud work runs over several frames, so tests wait for
 * its toast, or for the overlay or screen to change, before they read the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Data/Records/CloudDocument.h"
#include "core/UI/LoadingScreen.h"
#include "core/UI/Toast/ToastManager.h"
#include "core/Utilities/Constants/NT.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/EventSystem.h"
#include "fixtures/PostCounter.h"
#include "fixtures/ScreenFixture.h"
#include "home/Scenes/HomeScene/Tabs/BattleTab.h"
#include "popups/Settings/ConfirmPopup.h"
#include "popups/Settings/ConnectAccountPopup.h"
#include "popups/Settings/SettingPopup.h"
#include "sdk/backend/DocumentStore.h"

namespace {

using namespace std::chrono_literals;

// A cloud document store whose writes wait, while `hold` is set, until Release: a slow network.
class SlowDocumentStore : public sdk::IDocumentStore {
 public:
  bool hold = false;
  // Takes the whole list out before completing it, so a write that starts meanwhile lands in the
  // emptied list and not in the one being walked. It leaves hold as it is: while that is still
  // set, later writes wait for another Release.
  void Release() {
    for (auto& write : std::exchange(waiting, {})) write.TrySetResult();
  }
  engine::Task<std::optional<engine::json::Json>> GetAsync(std::string, std::string) override {
    co_return std::nullopt;
  }
  engine::Task<void> SetAsync(std::string, std::string, engine::json::Json) override {
    if (!hold) co_return;
    engine::CompletionSource<void> written;
    // The list gets a copy while the coroutine awaits the local source, so this relies on copies
    // of a CompletionSource sharing one result.
    waiting.push_back(written);
    co_await written.task();
  }

 private:
  std::vector<engine::CompletionSource<void>> waiting;
};

// One phone whose player reaches the account popup from the battle page's settings button, with a scripted Google
// dialog and the clipboard.
class Phone : public fixtures::GameDevice {
 public:
  // Member initializers run before this body, so the three services declared at the end of the
  // class exist by now. The phone keeps its own pointers to them, which lets a test script an
  // outcome or read the clipboard after registration.
  Phone() {
    sdk::Sdk::Current().Set<sdk::IGoogleSignIn>(google);
    sdk::Sdk::Current().Set<sdk::IClipboard>(clipboard);
    sdk::Sdk::Current().Set<sdk::IBackend>(backend);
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
    // 50 steps of 100 ms make the five seconds. The check comes before the step, so a toast that
    // is already up costs no time.
    for (int i = 0; i < 50; ++i) {
      auto texts = ToastTexts();
      if (std::find(texts.begin(), texts.end(), text) != texts.end()) return true;
      Pass(100ms);
    }
    return false;
  }
  // Taps the account popup's cloud button and the confirm popup's yes.
  void ConfirmCloud(engine::Button* button) {
    // A failed ASSERT leaves just this helper, not the test that called it; the caller carries on
    // and fails at its next check.
    ASSERT_TRUE(Tap(button));
    ASSERT_EQ(OpenPopupNames().back(), "ConfirmPopup");
    ASSERT_TRUE(Tap(Popup<ConfirmPopup>(SceneName::ConfirmPopup)->buttonYes.Get()));
  }
  // The toasts up now, read as the console reads them: the active toasts on the toast layer.
  static std::vector<std::string> ToastLayerTexts() {
    std::vector<std::string> texts;
    // Without a stored manager the list stays empty.
    if (auto* layer = component_singleton::Stored<ToastManager>().Get())
      for (Toast* toast : layer->gameObject()->GetComponentsInChildren<Toast>())
        texts.push_back(toast->_displayText->text);
    return texts;
  }
  // A null widget counts as not shown, and so does one whose parent is inactive.
  static bool Shown(const engine::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }
  static bool OverlayShown() { return LoadingScreen::Instance()->loadingObject->activeInHierarchy(); }

  std::shared_ptr<sdk::SimGoogleSignIn> google = std::make_shared<sdk::SimGoogleSignIn>();
  std::shared_ptr<sdk::SimClipboard> clipboard = std::make_shared<sdk::SimClipboard>();
  std::shared_ptr<sdk::SimBackend> backend = std::make_shared<sdk::SimBackend>();
};

TEST(AccountEndToEndTest, AGoogleAccountCarriesTheProgressToASecondPhone) {
  // Declared outside both blocks so that the folder outlives the first phone, which is destroyed
  // before the second one is built.
  fixtures::TempDir cloud;  // the backend's documents, shared by both phones
  std::string account;
  {
    Phone one;
    one.ShareCloudDocuments(cloud.Path());
    // 777 is the marker: the second phone starts with 0 coins, so finding 777 there later shows
    // that the record came through the cloud.
    one.StartGame([](UserInfo& user) { user.SetResource(ResourceID::Coin, 777); });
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
    // A missing binding becomes an empty string, which the next line catches before the id is used
    // for comparison.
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

    // The popup was closed in between, so its pointer is fetched anew.
    popup = one.OpenAccount();
    one.ConfirmCloud(popup->saveDataToCloud.Get());
    EXPECT_TRUE(one.WaitForToast("Progress saved"));
    EXPECT_FALSE(one.OverlayShown());
  }
  {
    Phone two;
    two.ShareCloudDocuments(cloud.Path());
    two.StartGame();
    EXPECT_EQ(two.User().GetResource(ResourceID::Coin), 0);
    ConnectAccountPopup* popup = two.OpenAccount();
    EXPECT_TRUE(two.Tap(popup->connectAccountButtonAndroid.Get()));
    EXPECT_TRUE(two.WaitForToast("Signed in"));
    EXPECT_EQ(two.User().BindingPlayerId, account) << "the same account on another phone";

    fixtures::PostCounter reload{std::string(NT::ReloadUIAfterLoadData)};
    // The first start also belongs to this phone's log. Clearing it here means that the start-up
    // line checked further down comes from the restart.
    two.log.Clear();
    two.ConfirmCloud(popup->loadDataFromCloud.Get());
    // Looks every 100 ms for up to five seconds and stops at the first change of screen, so that
    // the loading screen is seen before the start-up moves on to the home screen.
    for (int i = 0; i < 50 && two.root->CurrentScreenName() == SceneName::HomeScene; ++i) two.Pass(100ms);
    ASSERT_EQ(two.root->CurrentScreenName(), SceneName::LoadingScene) << "the game restarts";
    two.Pass(100ms);  // the screens of before are gone
    auto toasts = Phone::ToastLayerTexts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Progress loaded"), toasts.end()) << "the toast outlives them";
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

// Makes the test itself the phone, so its helpers and services are used without a prefix. The game
// is not started here, because each test first scripts its services and then calls StartGame with
// the progress it needs.
class AccountTest : public ::testing::Test, public Phone {};

TEST_F(AccountTest, ACancelledGoogleDialogBindsNothingAndSaysNothing) {
  google->outcome = sdk::SimGoogleSignIn::Outcome::Error;  // the player closes the dialog
  StartGame();
  ConnectAccountPopup* popup = OpenAccount();
  EXPECT_TRUE(Tap(popup->connectAccountButtonAndroid.Get()));
  // Success here is silence, so there is no toast to wait for and a fixed time passes instead. The
  // dialog count then shows that the tap did reach the sign-in.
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
    // 999 differs from the 55 coins on the phone, so a record taken over by mistake would show in
    // the balance.
    foreign.SetResource(ResourceID::Coin, 999);
    store.SetAsync("player_info", account, ToCloudDocument(foreign)).Result();
    // This document does carry the right account. It covers the case where one of the two records
    // can be read but the main one cannot, which still has to count as nothing found.
    UserInfoEvent event;
    event.BindingPlayerId = account;
    event.CurPlayerAgeIndex = 3;
    store.SetAsync("player_info_event", account, ToCloudDocument(event)).Result();
  }
};

TEST_P(AccountLoadFailTest, ALoadThatBringsNoMainRecordKeepsTheProgressAndSaysSo) {
  StartGame([](UserInfo& user) { user.SetResource(ResourceID::Coin, 55); });
  ConnectAccountPopup* popup = OpenAccount();
  EXPECT_TRUE(Tap(popup->connectAccountButtonAndroid.Get()));
  ASSERT_TRUE(WaitForToast("Signed in"));
  // The documents are stored under the account id, which is known once the sign-in has finished.
  Store(User().BindingPlayerId.value_or(""));
  // The address is kept to check that the failed load leaves the same user object in place, not an
  // equal copy.
  const UserInfo* before = &User();
  fixtures::PostCounter reload{std::string(NT::ReloadUIAfterLoadData)};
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
  // A player who is already bound sees the cloud buttons without going through the Google dialog.
  StartGame([](UserInfo& user) { user.BindingPlayerId = "acc-1"; });
  ConnectAccountPopup* popup = OpenAccount();
  ASSERT_TRUE(Shown(popup->saveDataToCloud.Get()));
  ConfirmCloud(popup->saveDataToCloud.Get());
  EXPECT_TRUE(WaitForToast("Could not save your progress"));
  EXPECT_TRUE(log.Contains("the cloud document database is not started"));
  // WaitForToast lets at most five seconds pass, so the overlay cannot have gone by its own limit
  // of 10.
  EXPECT_FALSE(OverlayShown()) << "well before the overlay's own 10 seconds";

  ConfirmCloud(popup->loadDataFromCloud.Get());
  EXPECT_TRUE(WaitForToast("No saved progress was found in the cloud"));
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(root->CurrentScreenName(), SceneName::HomeScene);
}

TEST_F(AccountTest, WhileTheCloudSaveRunsTheOverlayTakesEveryTap) {
  auto store = std::make_shared<SlowDocumentStore>();
  sdk::Sdk::Current().Set<sdk::IDocumentStore>(store);
  StartGame([](UserInfo& user) { user.BindingPlayerId = "acc-1"; });
  ConnectAccountPopup* popup = OpenAccount();
  EXPECT_FALSE(OverlayShown());
  // Set after the popup is open, so that no write from the start-up is held, just those from here
  // on.
  store->hold = true;
  ConfirmCloud(popup->saveDataToCloud.Get());
  Pass(1s);
  ASSERT_TRUE(OverlayShown());
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"ConnectAccountPopup"});
  for (engine::Button* button : {popup->saveDataToCloud.Get(), popup->loadDataFromCloud.Get(),
                                 popup->copyIdPlayer.Get(), popup->closeButton.Get(), popup->closePanel.Get()}) {
    EXPECT_FALSE(engine::EventSystem::CanReceiveTap(button->gameObject())) << button->gameObject()->name;
    EXPECT_FALSE(Tap(button)) << button->gameObject()->name;
  }
  // Gives a tap that was wrongly accepted time to act before the popups and the clipboard are
  // checked.
  Pass(1s);
  EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"ConnectAccountPopup"}) << "neither closed nor confirmed";
  EXPECT_TRUE(clipboard->text.empty());

  store->Release();
  // About two seconds have passed and this adds at most five, which stays below the overlay's own
  // 10 seconds: it goes because the save ended.
  for (int i = 0; i < 50 && OverlayShown(); ++i) Pass(100ms);
  EXPECT_FALSE(OverlayShown()) << "the save ended";
  EXPECT_TRUE(Tap(popup->copyIdPlayer.Get())) << "taps land again";
  EXPECT_EQ(clipboard->text, "acc-1");
}

}  // namespace
