#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fixtures/TempDir.h"
#include "sdk/store/PurchaseSheet.h"
#include "sdk/store/StoreSdk.h"

namespace {
using sdk::PurchaseFailureReason;
using sdk::SimStoreSdk;

// Writes every call of the store as one line; answers purchases as told.
struct StoreRecorder : sdk::IStoreListener {
  std::vector<std::string> calls;
  std::shared_ptr<sdk::IStoreController> controller;
  std::shared_ptr<sdk::IStoreExtensions> extensions;
  sdk::PurchaseProcessingResult answer = sdk::PurchaseProcessingResult::Pending;

  void OnInitialized(std::shared_ptr<sdk::IStoreController> c, std::shared_ptr<sdk::IStoreExtensions> e) override {
    controller = std::move(c);
    extensions = std::move(e);
    calls.push_back("initialized");
  }
  void OnInitializeFailed(const std::string& reason, const std::string&) override {
    calls.push_back("init failed " + reason);
  }
  sdk::PurchaseProcessingResult ProcessPurchase(const sdk::PurchaseEvent& p) override {
    calls.push_back("purchase " + p.productId + " " + p.orderId);
    return answer;
  }
  void OnPurchaseFailed(const sdk::StoreProduct& p, PurchaseFailureReason reason) override {
    calls.push_back("failed " + p.definition.id + " " + sdk::ToString(reason));
  }
  void OnPurchaseFailed(const sdk::StoreProduct& p, const sdk::PurchaseFailureDescription& d) override {
    calls.push_back("failed " + p.definition.id + ": " + d.message);
  }
  void OnPurchaseDeferred(const sdk::StoreProduct& p) override { calls.push_back("deferred " + p.definition.id); }
};

class SimStoreSdkTest : public ::testing::Test {
 protected:
  // A store over the test's order file, initialised with two products; the calls so far are cleared.
  std::shared_ptr<SimStoreSdk> Start(std::shared_ptr<StoreRecorder> recorder) {
    auto store = std::make_shared<SimStoreSdk>(dir / SimStoreSdk::FileName);
    store->Initialize({{"coin_pack"}, {"gem_pack"}}, recorder);
    engine.Step();
    return store;
  }
  // The n-th order id of the store's run.
  static std::string Order(const SimStoreSdk& store, int n) {
    return "sim-order-" + store.RunId() + "-" + std::to_string(n);
  }
  std::vector<std::string> Answers(StoreRecorder& recorder) {
    engine.Step();
    auto calls = std::move(recorder.calls);
    recorder.calls.clear();
    return calls;
  }

  engine::Engine engine;
  fixtures::TempDir dir;
  engine::LogCapture log;
};

TEST_F(SimStoreSdkTest, AnswersAnInitialisationOnTheNextFrameWithPricesAndAvailability) {
  auto recorder = std::make_shared<StoreRecorder>();
  auto store = std::make_shared<SimStoreSdk>();
  store->prices["gem_pack"] = "1,09 €";
  store->availability["coin_pack"] = false;
  store->Initialize({{"coin_pack"}, {"gem_pack"}}, recorder);
  EXPECT_TRUE(recorder->calls.empty());
  engine.Step();
  ASSERT_EQ(recorder->calls, std::vector<std::string>{"initialized"});
  const auto& products = recorder->controller->Products();
  ASSERT_EQ(products.size(), 2u);
  EXPECT_FALSE(products[0].availableToPurchase);
  EXPECT_EQ(products[0].localizedPriceString, "$0.99");
  EXPECT_EQ(products[1].localizedPriceString, "1,09 €");

  auto refused = std::make_shared<StoreRecorder>();
  store->available = false;
  store->Initialize({{"coin_pack"}}, refused);
  engine.Step();
  EXPECT_EQ(refused->calls, std::vector<std::string>{"init failed PurchasingUnavailable"});
  EXPECT_EQ(store->initializations, 2);
}

TEST_F(SimStoreSdkTest, EachPurchaseTakesTheNextQueuedOutcome) {
  auto recorder = std::make_shared<StoreRecorder>();
  recorder->answer = sdk::PurchaseProcessingResult::Complete;
  auto store = Start(recorder);
  recorder->calls.clear();
  SimStoreSdk::Outcome twice = SimStoreSdk::Success();
  twice.deliveredTwice = true;
  store->outcomes = {SimStoreSdk::Failed(PurchaseFailureReason::UserCancelled),
                     SimStoreSdk::FailedWithDescription("card expired"), twice};
  struct Case {
    const char* product;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"gem_pack", {"failed gem_pack UserCancelled"}},
      {"gem_pack", {"failed gem_pack: card expired"}},
      {"gem_pack", {"purchase gem_pack " + Order(*store, 1), "purchase gem_pack " + Order(*store, 1)}},
      {"gem_pack", {"purchase gem_pack " + Order(*store, 2)}},  // nothing queued: a success
      {"unknown", {"failed unknown ProductUnavailable"}},
  };
  for (const Case& c : cases) {
    recorder->controller->InitiatePurchase(c.product);
    EXPECT_TRUE(recorder->calls.empty()) << "answered on the next frame";
    EXPECT_EQ(Answers(*recorder), c.calls);
  }
  EXPECT_EQ(store->purchases, 3);
  EXPECT_EQ(store->confirmations, 2);
  EXPECT_TRUE(store->UnconfirmedOrders().empty());
}

// The sheet a purchase shows, or null; its texts and buttons as a player reads them.
sdk::PurchaseSheet* OpenSheet() { return engine::Engine::Current().scene().FindObjectOfType<sdk::PurchaseSheet>(); }
std::string Text(const sdk::PurchaseSheet& sheet, const std::string& name) {
  for (auto* text : sheet.gameObject()->GetComponentsInChildren<engine::Text>())
    if (text->gameObject()->name == name) return text->text;
  return "";
}
void Press(sdk::PurchaseSheet& sheet, const std::string& button) {
  for (auto* b : sheet.gameObject()->GetComponentsInChildren<engine::Button>())
    if (b->gameObject()->name == button) b->Click();
}

TEST_F(SimStoreSdkTest, ThePurchaseSheetShowsTitleAndPriceAndChargesOnlyOnBuy) {
  auto recorder = std::make_shared<StoreRecorder>();
  recorder->answer = sdk::PurchaseProcessingResult::Complete;
  auto store = std::make_shared<SimStoreSdk>(dir / SimStoreSdk::FileName);
  store->purchaseSheet = true;
  store->titles["coin_pack"] = "Bag of coins";
  store->Initialize({{"coin_pack"}, {"com.game.gem_pack"}}, recorder);
  engine.Step();
  EXPECT_EQ(recorder->controller->Products()[1].localizedTitle, "Gem pack") << "made up from the id";
  recorder->calls.clear();
  struct Case {
    const char* product;
    SimStoreSdk::Outcome queued;
    const char* button;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"coin_pack", SimStoreSdk::Success(), "CancelButton", {"failed coin_pack UserCancelled"}},
      {"com.game.gem_pack", SimStoreSdk::Deferred(), "BuyButton", {"deferred com.game.gem_pack"}},
      {"coin_pack", SimStoreSdk::Success(), "BuyButton", {"purchase coin_pack sim-order-{run}-2"}},
  };
  for (const Case& c : cases) {
    store->outcomes = {c.queued};
    const std::size_t orders = store->UnconfirmedOrders().size();
    recorder->controller->InitiatePurchase(c.product);
    EXPECT_TRUE(Answers(*recorder).empty()) << "the store waits for the player";
    sdk::PurchaseSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr) << c.product;
    const bool coins = std::string(c.product) == "coin_pack";
    EXPECT_EQ(Text(*sheet, "Title"), coins ? "Bag of coins" : "Gem pack");
    EXPECT_EQ(Text(*sheet, "Price"), coins ? "$0.99" : "$1.99");
    EXPECT_EQ(store->UnconfirmedOrders().size(), orders) << "nothing charged before Buy";
    Press(*sheet, c.button);
    std::vector<std::string> expected = c.calls;
    for (std::string& call : expected)
      if (auto at = call.find("{run}"); at != std::string::npos) call.replace(at, 5, store->RunId());
    EXPECT_EQ(Answers(*recorder), expected) << c.product << " " << c.button;
    EXPECT_EQ(OpenSheet(), nullptr) << "an answer closes the sheet";
  }
  // A refused purchase is answered at once, without a sheet.
  recorder->controller->InitiatePurchase("com.game.gem_pack");
  EXPECT_EQ(OpenSheet(), nullptr);
  EXPECT_EQ(Answers(*recorder), std::vector<std::string>{"failed com.game.gem_pack ExistingPurchasePending"});
}

TEST_F(SimStoreSdkTest, UnconfirmedOrdersBlockTheirProductAndComeBackAfterEachStart) {
  auto recorder = std::make_shared<StoreRecorder>();
  auto store = Start(recorder);
  recorder->calls.clear();
  const std::string first = Order(*store, 1), second = Order(*store, 2);
  recorder->controller->InitiatePurchase("gem_pack");
  EXPECT_EQ(Answers(*recorder), std::vector<std::string>{"purchase gem_pack " + first});
  recorder->controller->InitiatePurchase("gem_pack");
  EXPECT_EQ(Answers(*recorder), std::vector<std::string>{"failed gem_pack ExistingPurchasePending"});
  SimStoreSdk::Outcome lost = SimStoreSdk::Success();
  lost.confirmationLost = true;
  store->outcomes = {lost};
  recorder->controller->InitiatePurchase("coin_pack");
  EXPECT_EQ(Answers(*recorder), std::vector<std::string>{"purchase coin_pack " + second});
  recorder->controller->ConfirmPendingPurchase(second);  // lost on the way
  EXPECT_EQ(store->confirmations, 0);
  EXPECT_EQ(store->UnconfirmedOrders(), (std::vector<std::string>{first, second}));

  // The next run of the application: both orders are handed over again after the start, and on restore.
  store.reset();
  auto next = std::make_shared<StoreRecorder>();
  store = Start(next);
  EXPECT_EQ(next->calls,
            (std::vector<std::string>{"initialized", "purchase gem_pack " + first, "purchase coin_pack " + second}));
  next->calls.clear();
  next->controller->ConfirmPendingPurchase(second);
  bool restored = false;
  next->extensions->RestoreTransactions([&](bool ok) { restored = ok; });
  EXPECT_EQ(Answers(*next), std::vector<std::string>{"purchase gem_pack " + first});
  EXPECT_TRUE(restored);
  next->controller->ConfirmPendingPurchase(first);
  EXPECT_EQ(store->confirmations, 2);

  store.reset();
  auto third = std::make_shared<StoreRecorder>();
  store = Start(third);
  EXPECT_EQ(third->calls, std::vector<std::string>{"initialized"});
  third->calls.clear();
  third->controller->InitiatePurchase("gem_pack");
  EXPECT_EQ(Answers(*third), std::vector<std::string>{"purchase gem_pack " + Order(*store, 1)});
  EXPECT_NE(Order(*store, 1), first);  // ids never repeat
}

TEST_F(SimStoreSdkTest, ADeferredPaymentArrivesWhenApprovedAlsoAfterARestart) {
  auto recorder = std::make_shared<StoreRecorder>();
  auto store = Start(recorder);
  recorder->calls.clear();
  store->outcomes = {SimStoreSdk::Deferred()};
  recorder->controller->InitiatePurchase("gem_pack");
  EXPECT_EQ(Answers(*recorder), std::vector<std::string>{"deferred gem_pack"});
  const std::string deferred = Order(*store, 1);
  recorder->controller->ConfirmPendingPurchase(deferred);  // not a purchase yet
  EXPECT_EQ(store->UnconfirmedOrders(), std::vector<std::string>{deferred});

  store.reset();
  auto next = std::make_shared<StoreRecorder>();
  store = Start(next);
  EXPECT_EQ(next->calls, std::vector<std::string>{"initialized"});  // still waiting for approval
  next->calls.clear();
  store->ApproveDeferred();
  EXPECT_EQ(Answers(*next), std::vector<std::string>{"purchase gem_pack " + deferred});
  next->controller->ConfirmPendingPurchase(deferred);
  EXPECT_TRUE(store->UnconfirmedOrders().empty());
  EXPECT_EQ(store->purchases, 1);
}

TEST_F(SimStoreSdkTest, AnEventWithoutItsProductAndAnUnreadableFile) {
  auto recorder = std::make_shared<StoreRecorder>();
  auto store = Start(recorder);
  recorder->calls.clear();
  SimStoreSdk::Outcome nameless = SimStoreSdk::Success();
  nameless.withoutProduct = true;
  store->outcomes = {nameless};
  recorder->controller->InitiatePurchase("gem_pack");
  EXPECT_EQ(Answers(*recorder), std::vector<std::string>{"purchase  " + Order(*store, 1)});
  store.reset();

  dir.Write(SimStoreSdk::FileName, "{\"orders\": [{\"orderId\": 5}]}");
  auto next = std::make_shared<StoreRecorder>();
  store = Start(next);
  EXPECT_EQ(next->calls, std::vector<std::string>{"initialized"});
  EXPECT_TRUE(std::filesystem::exists(dir / "StorePurchases.json.1.corrupt"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "store: unreadable order file"));
}

// The order file lost, damaged, or holding a count out of range (older builds numbered orders from it): the next
// order's id is still one no earlier run gave.
TEST_F(SimStoreSdkTest, OrderIdsNeverRepeatWhateverBecameOfTheOrderFile) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"lost", ""},
      {"damaged", "{\"orders\": 7"},
      {"count 0", R"({"nextOrder": 0, "orders": []})"},
      {"count below 0", R"({"nextOrder": -5, "orders": []})"},
      {"count at the top", R"({"nextOrder": 9223372036854775807, "orders": []})"},
      {"count past the top", R"({"nextOrder": 18446744073709551615, "orders": []})"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    fixtures::TempDir folder;
    std::vector<std::string> given;
    for (int run = 0; run < 2; ++run) {
      auto recorder = std::make_shared<StoreRecorder>();
      recorder->answer = sdk::PurchaseProcessingResult::Complete;
      auto store = std::make_shared<SimStoreSdk>(folder / SimStoreSdk::FileName);
      store->Initialize({{"gem_pack"}}, recorder);
      engine.Step();
      recorder->controller->InitiatePurchase("gem_pack");
      engine.Step();
      ASSERT_EQ(recorder->calls.size(), 2u);
      given.push_back(recorder->calls[1]);
      store.reset();
      std::filesystem::remove(folder / SimStoreSdk::FileName);
      if (!text.empty()) folder.Write(SimStoreSdk::FileName, text);
    }
    EXPECT_NE(given[0], given[1]);
  }
}

// A backlog of unconfirmed orders is handed over a bounded number a frame, each once; the confirmations reach the file.
TEST_F(SimStoreSdkTest, ALongBacklogIsHandedOverABoundedNumberAFrame) {
  constexpr std::size_t kOrders = 3 * SimStoreSdk::kDeliveriesPerFrame + 5;
  engine::json::Json list = engine::json::Json::array();
  for (std::size_t i = 0; i < kOrders; ++i)
    list.push_back({{"orderId", "old-" + std::to_string(i)}, {"productId", "gem_pack"}});
  dir.Write(SimStoreSdk::FileName, engine::json::Dump({{"orders", list}}));
  auto recorder = std::make_shared<StoreRecorder>();
  recorder->answer = sdk::PurchaseProcessingResult::Complete;
  auto store = Start(recorder);
  std::size_t handed = recorder->calls.size() - 1;  // after "initialized"
  EXPECT_EQ(handed, SimStoreSdk::kDeliveriesPerFrame);
  recorder->calls.clear();
  while (handed < kOrders) {
    const std::size_t frame = Answers(*recorder).size();
    ASSERT_GT(frame, 0u);
    EXPECT_LE(frame, SimStoreSdk::kDeliveriesPerFrame);
    handed += frame;
  }
  EXPECT_EQ(handed, kOrders);
  EXPECT_EQ(store->purchases, static_cast<int>(kOrders));
  EXPECT_TRUE(store->UnconfirmedOrders().empty());
  EXPECT_TRUE(Answers(*recorder).empty());
  store.reset();
  EXPECT_EQ(engine::json::Parse(dir.Read(SimStoreSdk::FileName))["orders"].size(), 0u);
}

}  // namespace
