/*
 * Tests signing in and linking accounts through the login service, with simulated Google, Apple
 * and auth backends. A table of cases runs start-up, guest sign-in, a script that arranges a
 * failure or an earlier state, and then the sign-in under test, whose code, method and user are
 * compared. Further tests look at what the table cannot show: which providers were contacted, how
 * a linked account behaves later, and how the Apple nonce is made. The simulators belong to the
 * fixture and are shared with the services through the SDK registry, so a script can change them
 * after the start-up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "engine/io/Digest.h"
#include "services/Config/GameConfig.h"
#include "services/Login/LoginService.h"
#include "services/ServicesFixture.h"
#include "services/Tracking/Auth/FirebaseAuthUtils.h"
#include "services/Tracking/FirebaseManager.h"

namespace {

using Google = sdk::SimGoogleSignIn;
using Apple = sdk::SimAppleSignIn;

// The members are public because the scripts in the case table are lambdas outside the class that
// work on a SignInTest reference.
class SignInTest : public ServicesTest {
 public:
  SignInTest() {
    sdk::Sdk::Current().Set<sdk::IGoogleSignIn>(google);
    sdk::Sdk::Current().Set<sdk::IAppleSignIn>(apple);
    engine::Application::Current().supportsAppleSignIn = true;
  }
  FirebaseManager& Firebase() { return *FirebaseManager::Instance(); }
  void Start() { Await(Firebase().InitAsync()); }
  std::string Guest() { return Await(Firebase().LoginGuest()).PlayerId; }
  sdk::SimAuth& Auth() { return *auth; }
  LoginOutbound Login(int method) { return Await(LoginService::Instance().Login(LoginInbound{method})); }
  // No log line may carry a provider's token or code.
  void ExpectNoSecretLogged() {
    // An empty client id would be found in every message and make each check below fail, so it is
    // ruled out first with a clearer message.
    ASSERT_FALSE(GameConfig::Instance()->GoogleWebClientId().empty());
    for (const auto& entry : log.Entries()) {
      EXPECT_EQ(entry.message.find("simid."), std::string::npos) << entry.message;
      EXPECT_EQ(entry.message.find("authorization-code"), std::string::npos) << entry.message;
      EXPECT_EQ(entry.message.find(GameConfig::Instance()->GoogleWebClientId()), std::string::npos) << entry.message;
    }
  }

  std::shared_ptr<Google> google = std::make_shared<Google>();
  std::shared_ptr<Apple> apple = std::make_shared<Apple>();
};

// answerMethod can differ from method: the automatic sign-in, -1, answers 10 when Google worked
// and 0 when it fell back to the guest. TheGuest means the id the guest had before the script ran,
// and TheAccount some other id that is not empty.
struct SignInCase {
  const char* name;
  std::function<void(SignInTest&)> script;  // before the sign-in, after the start-up
  int method;
  int code;
  int answerMethod;
  enum Who { Nobody, TheGuest, TheAccount } who;
  const char* logged;  // a line the sign-in writes, or nothing
};

class SignInTableTest : public SignInTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignInTableTest, AnswersWithItsCodeMethodAndUser) {
  const SignInCase& c = GetParam();
  Start();
  std::string guest = Guest();
  c.script(*this);
  // Drops what the start-up, the guest and the script wrote, so the checks on the log concern this
  // sign-in alone.
  log.Clear();
  LoginOutbound out = Login(c.method);
  EXPECT_EQ(out.ResultCode, c.code);
  EXPECT_EQ(out.AuthMethod, c.answerMethod);
  if (c.who == SignInCase::Nobody) {
    EXPECT_EQ(out.PlayerId, "");
  } else if (c.who == SignInCase::TheGuest) {
    EXPECT_EQ(out.PlayerId, guest);
  } else {
    EXPECT_FALSE(out.PlayerId.empty());
    EXPECT_NE(out.PlayerId, guest);
  }
  if (*c.logged) {
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  } else {
    EXPECT_FALSE(log.Contains("[LOGIN]"));
  }
  ExpectNoSecretLogged();
}

void Nothing(SignInTest&) {}

// Methods 10 and 20 sign in with the account as its own user, while 11 and 21 link it to the
// current user and keep that user's id. The same cancelled Google dialog gives 1002 when Google
// was asked for, but code 0 and the guest under the automatic method. A refusal by the auth
// backend answers 1100 plus its error number: error 10 gives 1110 and error 15 gives 1115.
INSTANTIATE_TEST_SUITE_P(
    Methods, SignInTableTest,
    ::testing::Values(
        SignInCase{"AutoOk", Nothing, -1, 0, 10, SignInCase::TheAccount, ""},
        SignInCase{"AutoCancelledFallsBackToTheGuest",
                   [](SignInTest& t) { t.google->outcome = Google::Outcome::Error; }, -1, 0, 0, SignInCase::TheGuest,
                   "[LOGIN] Login authMethod: 10, result: 0"},
        SignInCase{"GoogleCancelled", [](SignInTest& t) { t.google->outcome = Google::Outcome::Error; }, 10, 1002, 10,
                   SignInCase::Nobody, "status Canceled"},
        SignInCase{"GoogleNetworkError",
                   [](SignInTest& t) {
                     t.google->outcome = Google::Outcome::Error;
                     // Without this the error would be reported as Canceled, as in the rows that
                     // set only the outcome.
                     t.google->errorStatus = sdk::GoogleSignInStatus::NetworkError;
                   },
                   10, 1008, 10, SignInCase::Nobody, "status NetworkError"},
        SignInCase{"GoogleNoUser", [](SignInTest& t) { t.google->outcome = Google::Outcome::NoUser; }, 10, 1000, 10,
                   SignInCase::Nobody, ""},
        SignInCase{"GoogleThrows", [](SignInTest& t) { t.google->outcome = Google::Outcome::Exception; }, 10, 1, 10,
                   SignInCase::Nobody, ""},
        SignInCase{"AuthGivesNoUser", [](SignInTest& t) { t.Auth().credentialGivesNoUser = true; }, 10, 1100, 10,
                   SignInCase::Nobody, ""},
        SignInCase{"LinkKeepsTheGuestsId", Nothing, 11, 0, 11, SignInCase::TheGuest, ""},
        SignInCase{"LinkWithoutAUser", [](SignInTest& t) { t.Auth().SignOut(); }, 11, 11, 11, SignInCase::Nobody, ""},
        SignInCase{"LinkAnotherUsersAccount",
                   [](SignInTest& t) {
                     // The account signed in on its own first: it belongs to its own user.
                     t.Login(10);
                     // The guest becomes the current user again, so the link is asked for by
                     // someone other than the account's user.
                     t.Auth().SignOut();
                     t.Guest();
                   },
                   11, 1110, 11, SignInCase::Nobody, "Authentication error 10"},
        SignInCase{"LinkTwice", [](SignInTest& t) { t.Login(11); }, 11, 1115, 11, SignInCase::Nobody,
                   "Authentication error 15"},
        SignInCase{"Facebook", Nothing, 30, 1, 0, SignInCase::Nobody, ""},
        SignInCase{"AppleOk", Nothing, 20, 0, 20, SignInCase::TheAccount, ""},
        SignInCase{"AppleLink", Nothing, 21, 0, 21, SignInCase::TheGuest, ""},
        SignInCase{"AppleError", [](SignInTest& t) { t.apple->outcome = Apple::Outcome::Error; }, 20, 1, 20,
                   SignInCase::Nobody, ""},
        SignInCase{"AppleOtherCredential", [](SignInTest& t) { t.apple->outcome = Apple::Outcome::OtherCredential; },
                   20, 1100, 20, SignInCase::Nobody, "[FIREBASE AUTH] The Apple ID credential is missing"}),
    [](const ::testing::TestParamInfo<SignInCase>& info) { return std::string(info.param.name); });

TEST_F(SignInTest, AMethodWithoutAFlowContactsNoProvider) {
  Start();
  EXPECT_EQ(Login(30).ResultCode, 1);
  EXPECT_EQ(Login(31).ResultCode, 1);
  // Code 1 alone does not tell where the attempt ended, since a provider that throws also answers
  // 1. The counters show that neither provider nor the auth backend was reached.
  EXPECT_EQ(google->dialogs, 0);
  EXPECT_TRUE(apple->nonces.empty());
  EXPECT_EQ(auth->credentialCalls, 0);
}

TEST_F(SignInTest, ALinkedAccountKeepsTheUsersIdAndShowsAsBound) {
  Start();
  std::string guest = Guest();
  auto before = Firebase().User;
  EXPECT_FALSE(Firebase().IsGoogleBinded());
  LoginOutbound out = Login(AuthMethod::BINDING_GOOGLE);
  EXPECT_EQ(out.PlayerId, guest);
  EXPECT_EQ(out.PlayerName, "Sim Player");
  EXPECT_NE(Firebase().User, before);  // a new user object: its providers changed
  EXPECT_TRUE(Firebase().IsGoogleBinded());
  EXPECT_FALSE(Firebase().IsAppleBinded());
  EXPECT_FALSE(Firebase().IsFacebookBinded());
  // Later sign-ins with that account reach the same user.
  auth->SignOut();
  // The link joined the two for good: after a sign-out both the Google account and the guest
  // sign-in lead to the same id.
  EXPECT_EQ(Login(AuthMethod::LOGIN_GOOGLE).PlayerId, guest);
  EXPECT_EQ(Guest(), guest);
  // The Google configuration was set once for the run: that web client id, an ID token, no games sign-in.
  ASSERT_EQ(google->configurations.size(), 1u);
  EXPECT_EQ(google->configurations[0].WebClientId, GameConfig::Instance()->GoogleWebClientId());
  EXPECT_TRUE(google->configurations[0].RequestIdToken);
  EXPECT_FALSE(google->configurations[0].UseGameSignIn);
  // One dialog for the link and one for the later Google sign-in. The guest sign-in opens none.
  EXPECT_EQ(google->dialogs, 2);
}

TEST_F(SignInTest, AppleSignsInWithTheHashOfAFreshNonceAndIsPumpedWhileItWaits) {
  // The simulator holds its answer back for five updates, so the sign-in can finish only if the
  // service keeps updating it while it waits.
  apple->answerAfterUpdates = 5;
  Start();
  LoginOutbound first = Login(AuthMethod::LOGIN_APPLE);
  EXPECT_EQ(first.ResultCode, 0);
  EXPECT_GE(apple->updates, 5);  // its answers come only from its update
  auth->SignOut();
  EXPECT_EQ(Login(AuthMethod::LOGIN_APPLE).PlayerId, first.PlayerId);
  ASSERT_EQ(apple->nonces.size(), 2u);
  EXPECT_NE(apple->nonces[0], apple->nonces[1]);
  // A raw nonce has 32 characters. A length of 64, which is 256 bits at four bits a digit, shows
  // that the hash was sent and not the nonce itself.
  EXPECT_EQ(apple->nonces[0].size(), 64u);  // lower-case hex SHA-256
  EXPECT_TRUE(Firebase().IsAppleBinded());
  ExpectNoSecretLogged();
}

// Either condition is enough to leave Apple sign-in without a manager. The sign-in then answers 1
// and logs an error, and no nonce reaches the provider. The flags are set before each Start
// because that is when the services are made.
TEST_F(SignInTest, WithoutAppleSupportOrInTheEditorThereIsNoAppleManager) {
  for (bool editor : {false, true}) {
    engine::Application::Current().supportsAppleSignIn = editor;  // unsupported, or supported in the editor
    engine::Application::Current().isEditor = editor;
    Start();  // each run makes its services anew
    log.Clear();
    EXPECT_EQ(Login(AuthMethod::LOGIN_APPLE).ResultCode, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Apple Login Exception! ")) << editor;
  }
  EXPECT_TRUE(apple->nonces.empty());
}

TEST_F(SignInTest, WithTheBackendDownEveryMethodAnswersOne) {
  backend->status = sdk::DependencyStatus::UnavailableOther;
  Start();
  // The automatic method is in the list too: it falls back to the guest when Google fails, but
  // with the backend down there is no guest to fall back to.
  for (int method : {-1, 0, 10, 11, 20, 21}) EXPECT_EQ(Login(method).ResultCode, 1) << method;
  EXPECT_EQ(google->dialogs, 0);
}

TEST(AppleNonceTest, ThirtyTwoCharactersOfTheSetFromTheLowBytesOnly) {
  // Two draws: the bytes of 64 and more are skipped, the first 32 kept ones make the nonce.
  std::vector<engine::crypto::Bytes> draws = {
      {0, 64, 255, 10, 31, 32, 63, 200, 1, 2, 3, 4, 5, 6, 7, 8},
      {9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
      {26, 27, 28, 29, 30, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43},
  };
  std::size_t next = 0;
  std::string nonce = FirebaseAppleUtils::GenerateRawNonce([&](std::size_t n) {
    EXPECT_EQ(n, 16u);
    // A fourth draw would make at() throw instead of reading past the end.
    return draws.at(next++);
  });
  // The first draw keeps 13 of its 16 bytes, as 64, 255 and 200 are dropped. The second keeps all
  // 16 and the third supplies the last 3: 13 + 16 + 3 = 32, and the rest of that draw is unused.
  // Each kept byte is an index into the set below, which has no W, so 31 gives V and 32 gives X.
  EXPECT_EQ(nonce,
            "0AVX_12345678"
            "9BCDEFGHIJKLMNOP"
            "QRS");
  EXPECT_EQ(next, 3u);

  const std::string charset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::string real = FirebaseAppleUtils::GenerateRawNonce();
    ASSERT_EQ(real.size(), 32u);
    EXPECT_EQ(real.find('W'), std::string::npos);
    EXPECT_EQ(real.find_first_not_of(charset), std::string::npos);
    seen.insert(real);
  }
  // With 64 characters in 32 places a repeat among 200 nonces is practically impossible, so one
  // would mean that the random source is not random.
  EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
