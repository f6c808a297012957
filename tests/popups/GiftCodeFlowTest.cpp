/*
 * Redeems gift codes the way a player does, tapping from the home screen through the settings
 * popup, and checks the toast, the balances and the request that result. Each test first sets the
 * local server's answers, which Gift wraps in the reply envelope, then opens the popup and steps
 * the engine once so that the client exists before Redeem is called. Redeem and TextToasts share
 * the list of toasts seen so far, so a test that expects the same text twice has to clear it in
 * between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/io/HttpClient.h"
#include "fixtures/GiftCodeServer.h"
#include "fixtures/ScreenFixture.h"
#include "popups/Settings/GiftCodePopup.h"
#include "popups/Settings/SettingPopup.h"
#include "rules/GameData/ConfigDataManager.h"
#include "screens/HomeScene/Tabs/BattleTab.h"
#include "services/Cheat/CheatObject.h"

namespace {

using namespace std::chrono_literals;

// The payload travels as a JSON string inside the JSON reply, so its quotes are escaped: {"debug":
// 4718} goes out as "data": "{\"debug\": 4718}". Only quotes are handled, so a payload must hold
// no backslashes or line breaks.
std::string Gift(const std::string& data) {
  std::string escaped;
  for (char c : data) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
  return R"({"code": 0, "data": ")" + escaped + R"("})";
}

// A bound player redeems codes from the settings popup against a local gift-code server that shares the build's
// secret.
class GiftCodeFlowTest : public fixtures::ScreenTest {
 protected:
  // Set in the constructor so that the key is in place before the test body starts the game.
  GiftCodeFlowTest() { ::setenv("LB_API_GIFT_CODE_SECRET_KEY", "s3cret", 1); }
  // Environment variables belong to the whole process, so both are removed here to keep them from
  // reaching later tests. Unsetting one that was never set does no harm.
  ~GiftCodeFlowTest() override {
    ::unsetenv("LB_API_GIFT_CODE_SECRET_KEY");
    ::unsetenv("LB_DEBUG_PANEL_ENABLED");
  }

  // The player is bound, and the gift-code table naming the local server is loaded (else the popup loads the
  // shipped one).
  void Start(bool tableLoaded = true) {
    // This id comes back as auth_token in the body of the claim request.
    StartGame([](UserInfo& user) { user.BindingPlayerId = "acc-1"; });
    if (!tableLoaded) return;
    fixtures::TempDir table;
    table.Write("Runtime.Config.ApiGiftCodeConfig.json", R"({"items": [)" + server.Row() + "]}");
    auto& content = engine::ContentLoader::Current();
    // The asset root is shared by all content, so it is pointed at the temporary folder for this
    // one load and then put back. The load has to finish first, because the folder lives only as
    // long as this function.
    const auto shipped = content.AssetsRoot();
    content.SetAssetsRoot(table.Path());
    auto load = ConfigDataManager::Instance()->Preload<ApiGiftCodeConfig>();
    engine.StepUntil([&] { return load.IsCompleted(); });
    load.Result();
    content.SetAssetsRoot(shipped);
  }
  GiftCodePopup* OpenGiftCode() {
    auto* page = Home()->root()->GetComponentInChildren<BattleTab>(true);
    EXPECT_TRUE(Tap(page->settingBtn.Get()));
    auto* settings = root->Find<SettingPopup>(std::string(SceneName::SettingPopup));
    EXPECT_TRUE(Tap(settings->giftCodeButton.Get()));
    return root->Find<GiftCodePopup>(std::string(SceneName::GiftCodePopup));
  }
  // Types the code, taps confirm and waits for the claim's text toast.
  std::string Redeem(GiftCodePopup* popup, const std::string& code) {
    popup->codeInputField->text = code;
    // Counted before the tap, so a toast raised during the tap itself still ends the wait. The
    // call also takes in toasts already on screen, which keeps them from passing for the new one.
    const std::size_t before = TextToasts().size();
    EXPECT_TRUE(Tap(popup->confirmButton.Get()));
    // The server answers in real time while the engine steps as fast as it can, so each poll
    // sleeps briefly to let the reply arrive.
    engine.StepUntil(
        [&] {
          std::this_thread::sleep_for(100us);
          return TextToasts().size() > before;
        },
        200000);
    // The wait can run out, and the placeholder then makes the comparison fail with a readable
    // text instead of returning an older toast.
    return TextToasts().size() > before ? TextToasts().back() : "<no toast>";
  }
  // Text toasts in the order they were shown (reward toasts carry a "+" amount).
  std::vector<std::string> TextToasts() {
    // Called on every poll, so a text already collected is skipped and a toast that stays up for
    // many frames counts once. A second toast with the same text is therefore not counted until
    // the list is cleared.
    for (const std::string& text : ToastTexts())
      if (text.rfind('+', 0) != 0 && std::find(shown.begin(), shown.end(), text) == shown.end()) shown.push_back(text);
    return shown;
  }
  std::int64_t Balance(ResourceID type) { return User().GetResource(type); }

  fixtures::GiftCodeServer server;
  std::vector<std::string> shown;
};

TEST_F(GiftCodeFlowTest, AGiftGrantsItsItemsAndPackAndRefusesWhatWouldLowerOrBreakABalance) {
  Start();
  // Five below the maximum, so the gift's 10 Essence cannot fit.
  User().SetResource(ResourceID::Essence, std::numeric_limits<std::int64_t>::max() - 5);
  // One good pack and five items, three of them bad: a negative amount, an unknown resource and an
  // overflow. The good coin item comes last, which shows that a refused item does not stop those
  // after it.
  server.Answer("WELCOME", Gift(R"({"iap_pack": "com.lanebattle.gem_medium", "items": [)"
                                R"({"resourceType": 2100003, "value": 50}, {"resourceType": 2100001, "value": -10},)"
                                R"({"resourceType": 1234, "value": 5}, {"resourceType": 2100006, "value": 10},)"
                                R"({"resourceType": 2100001, "value": 100}]})"));
  const std::int64_t gems = Balance(ResourceID::Gem);
  const std::int64_t coins = Balance(ResourceID::Coin);
  GiftCodePopup* popup = OpenGiftCode();
  engine.Step();  // the client is built from the table
  // The code is typed in lower case with spaces around it and sent just so, as the body checked
  // below shows with "+welcome+". Matching it to WELCOME is left to the server.
  EXPECT_EQ(Redeem(popup, " welcome "), "Gift code redeemed!");
  EXPECT_EQ(Balance(ResourceID::Gem), gems + 550 + 50) << "the pack and the item";
  EXPECT_EQ(Balance(ResourceID::Coin), coins + 100) << "the minus item is refused";
  EXPECT_EQ(Balance(ResourceID::Essence), std::numeric_limits<std::int64_t>::max() - 5) << "no overflow";
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "would lower the balance"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "names no resource (1234)"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "would overflow the balance"));
  EXPECT_NE(server.LastBody().find("auth_provider=20&auth_token=acc-1&code=+welcome+&"), std::string::npos);
  EXPECT_EQ(OpenPopupNames(), (std::vector<std::string>{"SettingPopup", "GiftCodePopup"})) << "the entry stays open";
}

TEST_F(GiftCodeFlowTest, EveryOutcomeEndsInOneToast) {
  Start();
  server.Answer("EMPTY", Gift("null"));
  server.Answer("NODATA", R"({"code": 0})");
  // The envelope is valid here and only the inner payload is broken, whereas DOWN answers with
  // something that is not JSON at all. Both end as error 1.
  server.Answer("BROKEN", Gift("{oops"));
  server.Answer("USED", R"({"code": 51})");
  server.Answer("OLD", R"({"code": 52})");
  server.Answer("GROUP", R"({"code": 53})");
  server.Answer("DOWN", "<html>bad gateway</html>");
  GiftCodePopup* popup = OpenGiftCode();
  engine.Step();
  // MISSING is never given to the server, so it takes the unknown-code path. Codes 51 and 52 have
  // texts of their own, while 53 falls back to the general text with its number.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"EMPTY", "This gift code holds no reward"},
      {"NODATA", "This gift code holds no reward"},
      {"BROKEN", "The gift code could not be redeemed. Error 1"},
      {"MISSING", "This gift code does not exist"},
      {"USED", "This gift code was already used"},
      {"OLD", "This gift code has expired"},
      {"GROUP", "The gift code could not be redeemed. Error 53"},
      {"DOWN", "The gift code could not be redeemed. Error 1"},
  };
  for (const auto& [code, toast] : cases) {
    // EMPTY and NODATA give the same text, as do BROKEN and DOWN, so without clearing the list the
    // repeated toast would go unnoticed.
    shown.clear();
    Pass(3s);  // the earlier toasts end
    const std::size_t before = server.Requests();
    EXPECT_EQ(Redeem(popup, code), toast) << code;
    // Exactly one request per claim, so an unreadable answer is not retried.
    EXPECT_EQ(server.Requests(), static_cast<int>(before) + 1) << code;
    // Leaves time for a late second toast with another text to appear.
    Pass(1s);
    EXPECT_EQ(TextToasts().size(), 1u) << code << ": one toast";
  }
}

TEST_F(GiftCodeFlowTest, AClaimBeforeTheClientIsReadyIsToldAndNotSent) {
  Start(false);
  GiftCodePopup* popup = OpenGiftCode();  // the client's table arrives on the next frame
  popup->codeInputField->text = "WELCOME";
  // No engine step comes between opening the popup and this tap, so the claim meets a popup that
  // has no client yet.
  EXPECT_TRUE(Tap(popup->confirmButton.Get()));
  Pass(100ms);
  EXPECT_EQ(TextToasts(), std::vector<std::string>{"The gift code could not be redeemed. Error 1"});
  EXPECT_EQ(engine::HttpClient::InFlight(), 0u);
}

TEST_F(GiftCodeFlowTest, TheDebugMarkerSwitchesThePanelOnlyInABuildThatCarriesIt) {
  Start();
  server.Answer("DEBUG", Gift(R"({"debug": 4718})"));
  auto* top = root->Find<engine::Controller>(std::string(SceneName::TopScene));
  CheatObject* cheat = top->gameObject()->GetComponentInChildren<CheatObject>(true);
  ASSERT_NE(cheat, nullptr);
  // Asks for the state anew on each call, since claims change it.
  auto panelShown = [&] { return cheat->_cheatObject->activeInHierarchy(); };
  GiftCodePopup* popup = OpenGiftCode();
  engine.Step();
  EXPECT_EQ(Redeem(popup, "debug"), "Gift code redeemed!");
  EXPECT_FALSE(panelShown()) << "the shipped setting is off";

  ::setenv("LB_DEBUG_PANEL_ENABLED", "true", 1);
  // The panel is still hidden from the claim above, so the first claim opens it and the second
  // closes it.
  for (bool opened : {true, false}) {  // each claim flips it; the toast stays
    shown.clear();
    Pass(3s);
    EXPECT_EQ(Redeem(popup, "debug"), "Gift code redeemed!");
    EXPECT_EQ(panelShown(), opened);
  }
}

}  // namespace
