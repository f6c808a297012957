/*
 * Sends gift code claims over real HTTP to a small local server and checks both the request and
 * what the callback receives. A claim that lacks token, code or secret is answered inside
 * ClaimGiftCode, while a sent one is answered as engine frames step, so the tests keep stepping
 * until the result is there. The fixture's callback collects answers in one list that the helpers
 * read. The device clock is faked, which keeps the create time, and with it the signature, the
 * same on each run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceClock.h"
#include "fixtures/GiftCodeServer.h"
#include "services/GiftCode/Client/GiftCodeService.h"

namespace {

using namespace std::chrono_literals;
using TavikGiftCode::AuthProvider;
using TavikGiftCode::GiftCodeOutbound;

constexpr std::int64_t kDeviceUnixSeconds = 1700000000;  // 2023-11-14 22:13:20 UTC

// The starting code -1 is not among the answers the tests expect, so a claim that got none stands
// out.
struct Result {
  int code = -1;
  std::optional<std::string> data;
};

class GiftCodeClientTest : public ::testing::Test {
 protected:
  GiftCodeClientTest() {
    // Half a second past the whole second: the create time cuts the fraction off.
    engine::DeviceClock::Current().SetFake(std::chrono::sys_seconds(std::chrono::seconds(kDeviceUnixSeconds)) + 500ms);
  }
  // The default secret matches that of a default server, so a test passes another one just to
  // provoke a refusal.
  TavikGiftCode::GiftCodeOption Option(int port, std::string secret = "s3cret") {
    TavikGiftCode::GiftCodeOption option("127.0.0.1", port);
    option.ApiVersion = 3;
    option.GameId = 1001;
    option.SecretKey = std::move(secret);
    // Captures the fixture itself. The services are locals of the tests and are gone before the
    // fixture and its list.
    option.ClaimGiftCodeCallback = [this](int code, const std::optional<std::string>& data) {
      results.push_back({code, data});
    };
    return option;
  }
  // The create time is not set here; the outbound takes it from the device clock when it is built,
  // so the fake clock must be in place first.
  static GiftCodeOutbound Outbound(std::string code, std::string token = "player-1") {
    GiftCodeOutbound outbound(AuthProvider::ANDROID_DEVICE, std::move(token));
    outbound.Code = std::move(code);
    return outbound;
  }
  // Frames are cheap; each one also gives the server thread a moment to answer.
  bool StepUntilAnswered(std::size_t count = 1) {
    return engine.StepUntil(
        [&] {
          // Tested before sleeping, so an answer that is already there costs no wait. With at
          // least 100 us per frame, the 200000 frames allow some 20 s or more before the wait
          // gives up.
          if (results.size() >= count) return true;
          std::this_thread::sleep_for(100us);
          return false;
        },
        200000);
  }
  // Needs an empty result list: an older entry would end the wait at once and be returned as the
  // answer. If none comes, the default Result with code -1 goes back.
  Result Claim(TavikGiftCode::GiftCodeService& service, const std::string& code) {
    service.ClaimGiftCode(Outbound(code));
    EXPECT_TRUE(StepUntilAnswered()) << code;
    return results.empty() ? Result{} : results.back();
  }

  engine::Engine engine;
  engine::LogCapture log;
  std::vector<Result> results;
};

TEST_F(GiftCodeClientTest, TheFormCarriesTheCodeAsTypedAndTheHashCoversItTrimmedAndUpperCased) {
  fixtures::GiftCodeServer server;
  // The reply is filed under the trimmed upper-case code, although the form carries the typed one.
  server.Answer("GIFT-ABC", R"({"code": 0, "data": "{}"})");
  TavikGiftCode::GiftCodeService service(Option(server.Port()));
  EXPECT_EQ(service.ClaimUri(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/giftcode/claim");
  EXPECT_EQ(service.CheckUri(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/giftcode/check");

  GiftCodeOutbound outbound = Outbound(" gift-abc ");
  EXPECT_EQ(outbound.CreateTime, kDeviceUnixSeconds) << "Unix seconds of the device clock, from 1970-01-01";
  // The parts are joined without separators: provider 20, token "player-1", code "GIFT-ABC", game
  // 1001, then the create time 1700000000.
  EXPECT_EQ(outbound.GetSignature(1001), "20player-1GIFT-ABC10011700000000");
  EXPECT_EQ(outbound.Code, " gift-abc ") << "signing leaves the code as typed";

  Result result = Claim(service, " gift-abc ");
  EXPECT_EQ(result.code, 0) << "the server's own hash check passed";
  EXPECT_EQ(result.data, "{}");
  EXPECT_EQ(server.LastPath(), "/giftcode/claim");
  EXPECT_EQ(server.Header("api_version"), "3");
  EXPECT_EQ(server.Header("Connection"), "close");
  // The form keeps the typed lower case and both spaces, encoded as plus signs. The hash comes
  // last and covers the normalised code, so a change to either treatment breaks this line or the
  // server's check.
  EXPECT_EQ(server.LastBody(),
            "auth_provider=20&auth_token=player-1&code=+gift-abc+&game_id=1001&create_time=1700000000"
            "&hash=8b81bbbb5dbefad6e2c1568c5b6e516b1f8d56fae32da41629fc5ad18affdb0d");
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("s3cret"), std::string::npos) << entry.message;
}

TEST_F(GiftCodeClientTest, RepliesReachTheCallbackAsCodeAndDataOnSuccessOnly) {
  struct Case {
    const char* reply;
    int code;
    std::optional<std::string> data;
  };
  // Codes 50 to 53 pass through but lose their data even when the server sent some. A reply that
  // does not fit the format becomes 1, also when its code says 0 but its data is not text. Two
  // rows guard against careless conversion: 4294967296 is 2^32 and would shrink to 0 in 32 bits,
  // and 0.5 would be cut to 0, so both would pass as success.
  const std::vector<Case> cases = {
      {R"({"code": 0, "data": "{\"items\": []}"})", 0, R"({"items": []})"},
      {R"({"code": 0})", 0, std::nullopt},
      {R"({"code": 0, "data": null})", 0, std::nullopt},
      {R"({"CODE": 0, "Data": "x"})", 0, "x"},  // member names in any letter case
      {R"({"code": 50, "data": "x"})", 50, std::nullopt},
      {R"({"code": 51, "data": "x"})", 51, std::nullopt},
      {R"({"code": 52, "data": "x"})", 52, std::nullopt},
      {R"({"code": 53, "data": "x"})", 53, std::nullopt},
      {"not json", 1, std::nullopt},
      {"{}", 1, std::nullopt},
      {"[0]", 1, std::nullopt},
      {R"({"code": "0", "data": "x"})", 1, std::nullopt},
      {R"({"code": 0.5})", 1, std::nullopt},
      {R"({"code": 4294967296})", 1, std::nullopt},
      {R"({"code": 0, "data": 7})", 1, std::nullopt},
      {R"({"code": 0, "data": {"items": []}})", 1, std::nullopt},
  };
  fixtures::GiftCodeServer server;
  TavikGiftCode::GiftCodeService service(Option(server.Port()));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A code of its own per case keeps one case's reply from answering another.
    const std::string code = "CODE" + std::to_string(i);
    server.Answer(code, cases[i].reply);
    results.clear();
    Result result = Claim(service, code);
    EXPECT_EQ(result.code, cases[i].code) << cases[i].reply;
    EXPECT_EQ(result.data, cases[i].data) << cases[i].reply;
  }
}

TEST_F(GiftCodeClientTest, AWrongSecretIsRefusedByTheServer) {
  fixtures::GiftCodeServer server("the-servers-secret");
  // The filed reply reports success, so the 22 below can come from the refused hash and not from
  // this text.
  server.Answer("GIFT", R"({"code": 0, "data": "{}"})");
  TavikGiftCode::GiftCodeService service(Option(server.Port(), "another-secret"));
  EXPECT_EQ(Claim(service, "gift").code, 22);
}

TEST_F(GiftCodeClientTest, NothingIsSentWithoutTokenCodeOrSecret) {
  fixtures::GiftCodeServer server;
  TavikGiftCode::GiftCodeService service(Option(server.Port()));
  service.ClaimGiftCode(Outbound(""));
  service.ClaimGiftCode(Outbound("GIFT", ""));
  // No frame has been stepped yet, so both callbacks ran inside ClaimGiftCode.
  ASSERT_EQ(results.size(), 2u) << "answered at once";
  EXPECT_EQ(results[0].code, 5);
  EXPECT_EQ(results[1].code, 5);

  // The trailing underscore is needed because "unsigned" is a keyword.
  TavikGiftCode::GiftCodeService unsigned_(Option(server.Port(), ""));
  unsigned_.ClaimGiftCode(Outbound("GIFT"));
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[2].code, 1);
  EXPECT_FALSE(results[2].data.has_value());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "apiGiftCodeSecretKey"));
  // Gives a request sent by mistake, or a second answer, some frames to show up before the counts
  // are checked.
  engine.StepFrames(10);
  EXPECT_EQ(server.Requests(), 0);
  EXPECT_EQ(results.size(), 3u);
}

TEST_F(GiftCodeClientTest, ARefusedConnectionAnswersOne) {
  // No server is started here; port 1 serves as one where nobody listens.
  TavikGiftCode::GiftCodeService service(Option(1));
  Result result = Claim(service, "GIFT");
  EXPECT_EQ(result.code, 1);
  EXPECT_FALSE(result.data.has_value());
}

TEST_F(GiftCodeClientTest, ASlowReplyWithinTheTimeOutArrivesWhileFramesStep) {
  fixtures::GiftCodeServer server;
  server.Answer("GIFT", R"({"code": 0, "data": "late"})");
  server.Hold();
  TavikGiftCode::GiftCodeService service(Option(server.Port()));
  service.ClaimGiftCode(Outbound("GIFT"));
  // Waits until the request has reached the server. Otherwise the 30 frames below could pass
  // before it got there and prove nothing about a held reply.
  ASSERT_TRUE(engine.StepUntil(
      [&] {
        std::this_thread::sleep_for(100us);
        return server.Waiting() == 1;
      },
      200000));
  engine.StepFrames(30);
  EXPECT_TRUE(results.empty()) << "no answer before the server's";
  server.Release();
  ASSERT_TRUE(StepUntilAnswered());
  EXPECT_EQ(results[0].code, 0);
  EXPECT_EQ(results[0].data, "late");
}

TEST_F(GiftCodeClientTest, AReplySlowerThanTheTimeOutAnswersOne) {
  fixtures::GiftCodeServer server;
  server.Answer("GIFT", R"({"code": 0, "data": "too late"})");
  server.Hold();
  auto option = Option(server.Port());
  // Short, so the test does not sit through the default time-out. It must be set before the option
  // moves into the service.
  option.ReadTimeout = 200ms;
  TavikGiftCode::GiftCodeService service(std::move(option));
  service.ClaimGiftCode(Outbound("GIFT"));
  ASSERT_TRUE(StepUntilAnswered());
  EXPECT_EQ(results[0].code, 1);
  EXPECT_FALSE(results[0].data.has_value());
  // Let go after the answer is checked, so the held reply cannot get in ahead of the time-out.
  server.Release();
}

TEST_F(GiftCodeClientTest, AFailingCallbackIsLoggedAndGoesNoFurther) {
  fixtures::GiftCodeServer server;
  auto option = Option(server.Port());
  // Declared before the service, as the callback refers to it for as long as the service lives.
  int calls = 0;
  option.ClaimGiftCodeCallback = [&](int, const std::optional<std::string>&) {
    ++calls;
    throw std::runtime_error("callback broke");
  };
  TavikGiftCode::GiftCodeService service(std::move(option));
  // The two claims take the two ways to the callback: the empty code is answered inside this call,
  // the other one while frames step. The exception must not escape from either.
  service.ClaimGiftCode(Outbound(""));
  service.ClaimGiftCode(Outbound("GIFT"));
  ASSERT_TRUE(engine.StepUntil(
      [&] {
        std::this_thread::sleep_for(100us);
        return calls == 2;
      },
      200000));
  // Two more frames would reveal a callback that is run again after it threw.
  engine.StepFrames(2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "callback broke"));
}

}  // namespace
