/*
 * Buys a rune flash sale through the game's own screens, loses the store's confirmation, restarts
 * on the same data folder and checks that the rune is granted a single time. Launch starts a
 * HostSession and gives access to its simulated store and its battle tab. The first launch clicks
 * the tab's button and then the popup's, and quits with one order unconfirmed. The second is
 * handed that order again and must confirm it without granting it twice. Both use the same
 * HostOptions, since the data folder carries the save and the order between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/HostSession.h"
#include "core/Data/Player.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/SceneName.h"
#include "core/Utilities/Notification/NotificationCenter.h"
#include "fixtures/TempDir.h"
#include "popups/FlashSale/FlashSaleButton.h"
#include "popups/FlashSale/RuneFlashSaleOnePopup.h"
#include "rules/Store/StoreHelper.h"
#include "screens/HomeScene/HomeScene.h"
#include "screens/HomeScene/Tabs/BattleTab.h"
#include "sdk/Sdk.h"
#include "startup/RootScene.h"

namespace {

// One launch of the host on the data folder, at the home screen.
struct Launch {
  explicit Launch(const HostOptions& options) : session(options, FixedClockStart()) {
    std::string failure;
    EXPECT_TRUE(session.StartUp(failure)) << failure;
    // A few frames let the home screen come up before a test looks for it.
    for (int i = 0; i < 3; ++i) session.Step();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) session.Step();
  }
  // The cast to a reference throws std::bad_cast if the current store is not the simulated one.
  sdk::SimStoreSdk& Store() { return dynamic_cast<sdk::SimStoreSdk&>(sdk::Sdk::Current().Get<sdk::IStoreSdk>()); }
  BattleTab* Page() {
    auto* home = session.root().Find<HomeScene>(std::string(SceneName::HomeScene));
    return home->root()->GetComponentInChildren<BattleTab>(true);
  }
  HostSession session;
};

TEST(OfferPurchaseEndToEndTest, FromTheBattleTabsButtonThroughThePopupToARestartTheOfferIsGrantedOnce) {
  fixtures::TempDir dir;
  HostOptions options;
  options.dataDir = (dir / "data").string();
  int rune = 0;
  {
    Launch first(options);
    // Kept outside the block, so that the second launch is checked for the very rune the first one
    // bought.
    rune = StoreHelper::GetFlashSaleOnePack().runeId.front();
    sdk::SimStoreSdk::Outcome lost = sdk::SimStoreSdk::Success();
    lost.confirmationLost = true;  // the store hears no confirmation: it hands the order over again next launch
    first.Store().outcomes = {lost};
    ASSERT_TRUE(Player::CurrentUser().CanTriggerFlashSaleOne());  // as the first rune reward's closing starts it
    // No frame runs between this post and the checks below, so the button must be shown and its
    // time written when Post returns.
    NotificationCenter::Instance().Post(NT::UpdateFlashSaleEvent);
    auto* button = first.Page()->flashSaleOneButton->GetComponent<FlashSaleOneButton>();
    ASSERT_TRUE(button->gameObject()->activeInHierarchy());
    EXPECT_EQ(button->packTimeText->text, "23h 59m");
    ASSERT_TRUE(button->packButton->Click());
    first.Steps(2);
    auto* popup = first.session.root().Find<RuneFlashSaleOnePopup>(std::string(SceneName::RuneFlashSaleOnePopup));
    ASSERT_TRUE(popup && popup->IsShown());
    ASSERT_TRUE(popup->purchaseButton->Click());
    first.Steps(3);
    EXPECT_FALSE(first.session.root().IsPopupOpen(std::string(SceneName::RuneFlashSaleOnePopup)));
    EXPECT_FALSE(button->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Player::CurrentUser().CurrentRunes.Contains(rune));
    // The rune is granted while its order is still open: this is the state the restart has to
    // settle.
    EXPECT_EQ(first.Store().UnconfirmedOrders().size(), 1u);
    EXPECT_EQ(first.session.Quit(), 0);
  }
  Launch second(options);
  UserInfo& user = Player::CurrentUser();
  EXPECT_EQ(user.Tracking.IAPCount, 1);
  EXPECT_EQ(user.GrantedOrderIds.size(), 1u);
  ASSERT_TRUE(user.CurrentRunes.Contains(rune));
  EXPECT_EQ(user.CurrentRunes.Find(rune)->numberFragment, 0);  // created once, no fragment from a second grant
  EXPECT_TRUE(user.FlashSaleSaveData().Find(StoreHelper::GetFlashSaleOnePack().id)->isPurchased);
  EXPECT_EQ(second.Store().confirmations, 1);
  EXPECT_TRUE(second.Store().UnconfirmedOrders().empty());
  EXPECT_FALSE(second.Page()->flashSaleOneButton->activeInHierarchy());
}

}  // namespace
