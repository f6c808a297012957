/*
 * Tests that a store purchase is granted exactly once and confirmed only when its grant is on
 * disk. A StoreRun stands for one run of the application over a folder that holds the save and the
 * store's order file; replacing the run while keeping the folder is a restart. Tests script the
 * simulated store's outcomes, buy, and compare the answers given to the buyer, the player's
 * balance and the orders still unconfirmed. The order ids kept in the player's save connect these:
 * an order handed over again is recognised by its id, not granted a second time, and confirmed
 * once the save succeeds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/HashTableData.h"
#include "core/Utilities/Constants/NT.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "engine/core/Debug.h"
#include "fixtures/PostCounter.h"
#include "fixtures/TempDir.h"
#include "services/StoreRun.h"

namespace {
using Outcome = sdk::SimStoreSdk::Outcome;
using sdk::SimStoreSdk;

constexpr const char* GemSmall = "com.lanebattle.gem_small";    // 100 Gem
constexpr const char* GemMedium = "com.lanebattle.gem_medium";  // 550 Gem
constexpr const char* EventSmall = "com.lanebattle.event_small";
constexpr const char* EventBig = "com.lanebattle.event_big";
constexpr const char* NotFound = "Not purchasing product, either is not found or is not available for purchase";

class StorePurchaseTest : public ::testing::Test {
 protected:
  // Begins a run, or restarts over the same folder if there was one. The old run is destroyed
  // first, because otherwise the new one would be built and would open the same files while the
  // old one still existed.
  void Start(const std::function<void(SimStoreSdk&)>& script = {}) {
    run.reset();
    run = std::make_unique<StoreRun>(dir.Path(), script);
  }
  UserInfo& User() { return run->User(); }
  std::int64_t Gem() { return User().GetResource(ResourceID::Gem); }

  // Declared before run, so at the end of a test the run is destroyed while its folder still
  // exists.
  fixtures::TempDir dir;
  engine::LogCapture log;
  std::unique_ptr<StoreRun> run;
};

// Every kind of product the shop sells, each handed over twice and its confirmation lost: granted once in the run,
// and once only after a restart hands every order over again.
TEST_F(StorePurchaseTest, EachKindIsGrantedOnceAcrossRedeliveriesLostConfirmationsAndARestart) {
  const std::vector<std::string> products = {
      GemSmall,
      "com.lanebattle.remove_ads_age_1",
      "com.lanebattle.game_speed",
      "com.lanebattle.skip_ads_week",
      "com.lanebattle.premium_hero",
      "com.lanebattle.premium_skill",
      EventSmall,
      "com.lanebattle.offer_one",
      "com.lanebattle.offer_three",
      "com.lanebattle.offer_timeline",
      "com.lanebattle.rune_offer_30201",
  };
  Start([&](SimStoreSdk& store) {
    Outcome twiceAndLost = SimStoreSdk::Success();
    twiceAndLost.deliveredTwice = true;
    twiceAndLost.confirmationLost = true;
    // One outcome for each of the eleven purchases, so the double delivery and the lost
    // confirmation apply to every product.
    store.outcomes.assign(products.size(), twiceAndLost);
  });
  const std::int64_t now = TimeConstant::TotalSecond(TimeManager::Now());
  // The offers' flash-sale records are put in place before the purchases. The check below expects
  // all five keys to be marked as purchased.
  for (int key : {501, 503, 510, 702}) User().FlashSaleSaveData().Set(key, FlashSaleData(now, true, {}, false));
  User().FlashSaleSaveData().Set(30201, FlashSaleData(now, true, FlashSalePackType::Purple, false));
  const std::int64_t gem = Gem(), essence = User().GetResource(ResourceID::Essence),
                     tokens = User().GetResource(ResourceID::TalentToken);
  // The week is counted from the start of the current day, so it ends at midnight seven days on,
  // whatever the hour of the purchase.
  const DateTime skipAdsEnd = TimeManager::Now().Date().AddDays(7);

  // Compares with the balances taken before the first purchase, so the same check catches a lost
  // grant and a double one, in the first run and after the restart. If the gem pack were granted
  // twice, the Gem balance would be 900 above the start instead of 800.
  auto expectGrantedOnce = [&](const char* when) {
    SCOPED_TRACE(when);
    // Fetched on each call because a restart replaces the run and its player.
    UserInfo& user = User();
    EXPECT_EQ(user.GetResource(ResourceID::Gem), gem + 100 + 200 + 500);           // pack, remove-ads, timeline
    EXPECT_EQ(user.GetResource(ResourceID::Essence), essence + 300 + 300 + 1000);  // remove-ads, event, timeline
    EXPECT_EQ(user.GetResource(ResourceID::TalentToken), tokens + 1 + 3);
    EXPECT_TRUE(user.IsRemoveAds);
    EXPECT_TRUE(user.SpeedUpBought);
    EXPECT_EQ(user.TimeExpireSkipAds, skipAdsEnd);
    EXPECT_TRUE(user.AcquiredHero(3000010));
    ASSERT_TRUE(user.UnlockSkills.Contains(2));
    EXPECT_EQ(user.UnlockSkills.Find(2)->fragmentCount, 1);
    EXPECT_FLOAT_EQ(*user.IAPBonus.Find(StatType::BonusMonsterCoinGained), 0.1f);
    EXPECT_TRUE(user.StorePackSaveData.Find(201)->isPurchased);
    ASSERT_TRUE(user.CurrentRunes.Contains(30201) && user.CurrentRunes.Contains(30301));
    EXPECT_EQ(user.CurrentRunes.Find(30201)->numberFragment, 1);  // created by offer One, one from its rune offer
    EXPECT_EQ(user.CurrentRunes.Find(30301)->numberFragment, 2);  // offer Three: created, then two fragments
    for (int key : {501, 503, 510, 702, 30201}) EXPECT_TRUE(user.FlashSaleSaveData().Find(key)->isPurchased) << key;
    EXPECT_EQ(user.Tracking.IAPCount, static_cast<int>(products.size()));
    EXPECT_EQ(user.GrantedOrderIds.size(), products.size());
  };

  for (const std::string& product : products) run->Buy(product);
  // Each order was delivered twice, but the buyer hears of it once.
  ASSERT_EQ(run->answers.size(), products.size());
  for (const auto& answer : run->answers) {
    EXPECT_EQ(answer.status, IAPOperationStatus::Success);
    EXPECT_EQ(answer.message, "Purchase Successful");
  }
  // A successful answer carries the order's id here, made of the run's id and a count that starts
  // at 1.
  EXPECT_EQ(run->answers[0].storePackId, "sim-order-" + run->store->RunId() + "-1");
  expectGrantedOnce("first run");
  // This counts deliveries, not orders: eleven products handed over twice make 22. All eleven
  // orders stay open because their confirmations were lost.
  EXPECT_EQ(run->store->purchases, 2 * static_cast<int>(products.size()));
  EXPECT_EQ(run->store->UnconfirmedOrders().size(), products.size());

  Start();
  expectGrantedOnce("after the restart");
  // The new run bought nothing. These are the eleven open orders handed over again, recognised by
  // their ids and this time confirmed.
  EXPECT_EQ(run->store->purchases, static_cast<int>(products.size()));
  EXPECT_EQ(run->store->confirmations, static_cast<int>(products.size()));
  EXPECT_TRUE(run->store->UnconfirmedOrders().empty());
}

TEST_F(StorePurchaseTest, FailuresAnswerTheCallerChangeNothingAndFreeTheSlot) {
  // storePackId is what the answer carries beside the message. A cancelled purchase returns the
  // product's id there, and the other failures return it empty.
  struct Case {
    const char* name;
    std::function<void(SimStoreSdk&)> script;
    const char* product;
    std::string message;
    std::string storePackId;
  };
  const std::vector<Case> cases = {
      {"cancelled",
       [](SimStoreSdk& s) { s.outcomes = {SimStoreSdk::Failed(sdk::PurchaseFailureReason::UserCancelled)}; }, GemSmall,
       "UserCancelled", GemSmall},
      {"description", [](SimStoreSdk& s) { s.outcomes = {SimStoreSdk::FailedWithDescription("card expired")}; },
       GemSmall, "card expired", ""},
      {"unavailable", [](SimStoreSdk& s) { s.availability[GemSmall] = false; }, GemSmall, NotFound, ""},
      {"the store hero pack is not registered", {}, "com.lanebattle.hero_pack", NotFound, ""},
      {"store not initialised", [](SimStoreSdk& s) { s.available = false; }, GemSmall, "Store not initialized.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fixtures::TempDir folder;  // a new player each time
    run.reset();
    run = std::make_unique<StoreRun>(folder.Path(), c.script);
    const std::int64_t gem = Gem();
    run->Buy(c.product);
    ASSERT_EQ(run->answers.size(), 1u);
    EXPECT_EQ(run->answers[0].status, IAPOperationStatus::Fail);
    EXPECT_EQ(run->answers[0].message, c.message);
    EXPECT_EQ(run->answers[0].storePackId, c.storePackId);
    EXPECT_EQ(Gem(), gem);
    EXPECT_EQ(User().Tracking.IAPCount, 0);
    EXPECT_TRUE(User().GrantedOrderIds.empty());
    // Only the number of answers is checked, because in the case of the uninitialised store this
    // second purchase fails as well. A slot still taken would give no answer at all.
    run->Buy(GemMedium);  // the slot is free again
    EXPECT_EQ(run->answers.size(), 2u);
    // The run is a member and outlives the loop's folder, so it has to end before the folder is
    // removed.
    run.reset();
  }
  EXPECT_TRUE(log.Contains("Purchase FAIL + card expired"));
}

TEST_F(StorePurchaseTest, ASecondBuyBeforeTheCallbackIsIgnoredAndAThrowingCallbackFreesTheSlot) {
  Start();
  int second = 0;
  run->IAP().BuyProduct(
      GemSmall, [&](IAPOperationStatus, const std::string&, const std::string&) { run->answers.push_back({}); });
  // No frame has passed since the first call, so its callback is still outstanding. This call is
  // dropped without a word: its callback does not run and nothing reaches the store.
  run->IAP().BuyProduct(GemMedium, [&](IAPOperationStatus, const std::string&, const std::string&) { ++second; });
  run->engine.StepFrames(3);
  EXPECT_EQ(run->answers.size(), 1u);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(run->store->purchases, 1);

  run->IAP().BuyProduct(GemMedium, [](IAPOperationStatus, const std::string&, const std::string&) {
    throw std::runtime_error("the popup is gone");
  });
  run->engine.StepFrames(2);
  // The exception ends up in the log and does not stop the engine's frame.
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "the popup is gone"));
  run->Buy("com.lanebattle.gem_large");
  ASSERT_EQ(run->answers.size(), 2u);
  EXPECT_EQ(run->answers[1].status, IAPOperationStatus::Success);
  // The three are the small, medium and large packs. The medium one counts although its callback
  // threw, so the grant does not depend on the buyer's callback.
  EXPECT_EQ(User().Tracking.IAPCount, 3);
}

TEST_F(StorePurchaseTest, ADeferredPaymentFreesTheCallerAndIsGrantedWithItsBalanceChangeWhenApproved) {
  Start([](SimStoreSdk& s) { s.outcomes = {SimStoreSdk::Deferred()}; });
  const std::int64_t essence = User().GetResource(ResourceID::Essence);
  run->Buy(EventSmall);
  ASSERT_EQ(run->answers.size(), 1u);
  EXPECT_EQ(run->answers[0].status, IAPOperationStatus::Fail);
  EXPECT_EQ(run->answers[0].message, "Purchase pending");

  // With the seller waiting, its fly-in shows the balance; without one, the grant announces it.
  fixtures::PostCounter balance{std::string(NT::UpdateResource)};
  run->Buy(EventBig);
  EXPECT_EQ(run->answers.back().status, IAPOperationStatus::Success);
  EXPECT_TRUE(balance.tables.empty());
  // The small event pack is now delivered with nobody waiting for it. Its 300 Essence come on top
  // of the 1000 from the big pack, and only this grant posts a notice.
  run->store->ApproveDeferred();
  run->engine.StepFrames(2);
  EXPECT_EQ(run->answers.size(), 2u);  // no caller is told
  EXPECT_EQ(User().GetResource(ResourceID::Essence), essence + 1000 + 300);
  ASSERT_EQ(balance.tables.size(), 1u);
  EXPECT_EQ(balance.tables[0].Get<int>(HashTableData::ResourceID), static_cast<int>(ResourceID::Essence));
  EXPECT_EQ(User().Tracking.IAPCount, 2);
  EXPECT_TRUE(run->store->UnconfirmedOrders().empty());
}

TEST_F(StorePurchaseTest, AnOrderStaysUnconfirmedUntilItsGrantIsSavedAndARestartAfterAFailedSaveGrantsItOnce) {
  Start();
  const std::int64_t gem = Gem();
  run->Buy(GemSmall);
  EXPECT_TRUE(run->store->UnconfirmedOrders().empty());
  // The save as it stood with the first purchase in it, kept so that the test can go back to it
  // later.
  const std::string goodSave = dir.Read("Save/UserInfo.kx");

  std::filesystem::remove(dir / "Save/UserInfo.kx");
  // A directory now stands where the save file belongs, so saving fails. It has something in it,
  // so it cannot be removed as an empty one could.
  std::filesystem::create_directories(dir / "Save/UserInfo.kx/blocked");
  run->Buy(GemMedium);
  EXPECT_EQ(run->answers.back().status, IAPOperationStatus::Success);
  // The grant is made in memory even though it cannot be saved. Only the confirmation is held
  // back.
  EXPECT_EQ(Gem(), gem + 100 + 550);
  const std::vector<std::string> orders = {"sim-order-" + run->store->RunId() + "-1",
                                           "sim-order-" + run->store->RunId() + "-2"};
  EXPECT_EQ(run->store->UnconfirmedOrders(), std::vector<std::string>{orders[1]});
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "a purchase stays unconfirmed until its grant is saved"));
  run->IAP().RestoreTransactions();  // still no disk: handed over again, neither granted nor confirmed
  run->engine.StepFrames(2);
  EXPECT_EQ(Gem(), gem + 100 + 550);
  EXPECT_EQ(User().Tracking.IAPCount, 2);
  EXPECT_EQ(run->store->UnconfirmedOrders().size(), 1u);

  // The application dies; its last good save is the one before the second purchase.
  run.reset();
  std::filesystem::remove_all(dir / "Save/UserInfo.kx");
  // This save knows the 100 Gem and the first order only. The store still holds the second order
  // as unconfirmed and hands it over at the start; its id is not in the save, so the 550 Gem are
  // granted. Had the order been confirmed earlier, they would be lost here.
  dir.Write("Save/UserInfo.kx", goodSave);
  Start();
  EXPECT_EQ(Gem(), gem + 100 + 550);
  EXPECT_EQ(User().Tracking.IAPCount, 2);
  EXPECT_EQ(User().GrantedOrderIds, orders);
  EXPECT_TRUE(run->store->UnconfirmedOrders().empty());
}

// Whatever became of the store's order file between two runs, the next purchase is granted: its id is never one the
// save already holds as granted.
TEST_F(StorePurchaseTest, APurchaseAfterTheOrderFileWasLostOrDamagedIsGranted) {
  // Each fate could make the store's count start again or run over. If that led to an id already
  // in GrantedOrderIds, the new purchase would be taken for a repeated delivery and the player
  // would get nothing.
  const std::vector<std::pair<const char*, std::string>> fates = {
      {"lost", ""},
      {"damaged", "not json"},
      {"count 0", R"({"nextOrder": 0, "orders": []})"},
      {"count at the top", R"({"nextOrder": 9223372036854775807, "orders": []})"},
  };
  Start();
  run->Buy(GemSmall);
  for (const auto& [fate, text] : fates) {
    SCOPED_TRACE(fate);
    // Read before the restart, so the comparison below also shows that the balance came back from
    // the save.
    const std::int64_t gem = Gem();
    run.reset();
    std::filesystem::remove(dir / SimStoreSdk::FileName);
    if (!text.empty()) dir.Write(SimStoreSdk::FileName, text);
    Start();
    run->Buy(GemSmall);
    EXPECT_EQ(Gem(), gem + 100);
    EXPECT_TRUE(run->store->UnconfirmedOrders().empty());
  }
  // The first purchase and one for each of the four fates give five ids, all of them recorded.
  EXPECT_EQ(User().GrantedOrderIds.size(), fates.size() + 1);
}

TEST_F(StorePurchaseTest, ARestoreConfirmsAKnownOrderOnceItsGrantReachesTheDisk) {
  Start();
  const std::int64_t gem = Gem();
  std::filesystem::remove(dir / "Save/UserInfo.kx");
  // Blocks the save as in the test of the failed save, but here the disk recovers within the same
  // run.
  std::filesystem::create_directories(dir / "Save/UserInfo.kx/blocked");
  run->Buy(GemSmall);
  EXPECT_EQ(run->store->UnconfirmedOrders().size(), 1u);
  std::filesystem::remove_all(dir / "Save/UserInfo.kx");
  // The order comes back while its id is already known in memory. It is not granted again, but the
  // save now succeeds and the order can be confirmed.
  run->IAP().RestoreTransactions();
  run->engine.StepFrames(2);
  EXPECT_TRUE(run->store->UnconfirmedOrders().empty());
  EXPECT_EQ(Gem(), gem + 100);
  EXPECT_EQ(User().Tracking.IAPCount, 1);
  // The restart shows that the grant really reached the disk: the balance is read back, and still
  // holds the 100 Gem once.
  Start();
  EXPECT_EQ(Gem(), gem + 100);
}

TEST_F(StorePurchaseTest, AnEventWithoutItsProductStaysPendingAndAGiftCodePackConfirmsNothing) {
  Start([](SimStoreSdk& s) {
    Outcome nameless = SimStoreSdk::Success();
    // The store reports a purchase but does not say of what. There is nothing to grant, and
    // confirming the order would close it without the player getting anything, so it stays open.
    nameless.withoutProduct = true;
    s.outcomes = {nameless};
  });
  const std::int64_t gem = Gem();
  run->Buy(GemSmall);
  EXPECT_EQ(Gem(), gem);
  EXPECT_EQ(User().Tracking.IAPCount, 0);
  EXPECT_EQ(run->store->UnconfirmedOrders().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "a purchase without its product stays pending"));
  ASSERT_EQ(run->answers.size(), 1u);  // the caller is not left waiting
  EXPECT_EQ(run->answers[0].message, "Purchase pending");

  // A gift code uses the same product table without a store order behind it: the 550 Gem are
  // granted, but no purchase is counted and nothing is confirmed. The game speed product leaves
  // SpeedUpBought unset when it comes from this source.
  run->IAP().ProcessProduct(GemMedium, ResourceEarnSourceType::GiftCode, false);
  run->IAP().ProcessProduct("com.lanebattle.game_speed", ResourceEarnSourceType::GiftCode, false);
  EXPECT_EQ(Gem(), gem + 550);
  EXPECT_FALSE(User().SpeedUpBought);
  EXPECT_EQ(User().Tracking.IAPCount, 0);
  EXPECT_EQ(run->store->confirmations, 0);
}

}  // namespace
