#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/Digest.h"
#include "fixtures/TempDir.h"
#include "sdk/backend/Auth.h"
#include "sdk/backend/IdToken.h"

namespace {
using sdk::SimAuth;

TEST(SimAuthTest, AnonymousUserIsKeptOnTheDeviceBetweenRuns) {
  engine::Engine engine;
  fixtures::TempDir dir;
  std::string id;
  {
    SimAuth auth(dir / SimAuth::FileName);
    EXPECT_EQ(auth.CurrentUser(), nullptr);
    int changes = 0;
    auth.AddStateChangedListener([&] { ++changes; });
    auto task = auth.SignInAnonymouslyAsync();
    ASSERT_TRUE(task.IsCompleted());
    id = task.Result()->UserId;
    EXPECT_EQ(id.size(), 28u);
    EXPECT_EQ(auth.CurrentUser(), task.Result());
    EXPECT_EQ(changes, 1);
  }
  SimAuth again(dir / SimAuth::FileName);
  ASSERT_NE(again.CurrentUser(), nullptr);
  EXPECT_EQ(again.CurrentUser()->UserId, id);
  again.SignInWithAccount("google-7", "Ann", "google.com");
  SimAuth third(dir / SimAuth::FileName);
  EXPECT_EQ(third.CurrentUser()->UserId, "google-7");
  EXPECT_EQ(third.CurrentUser()->ProviderIds, std::vector<std::string>{"google.com"});
  third.SignOut();
  EXPECT_EQ(SimAuth(dir / SimAuth::FileName).CurrentUser(), nullptr);
}

TEST(SimAuthTest, ScriptedRefusalsEndTheSignInWithTheirError) {
  engine::Engine engine;
  SimAuth auth;
  auth.anonymousOutcome = SimAuth::Outcome::AuthError;
  auth.authErrorCode = 17;
  auto refused = auth.SignInAnonymouslyAsync();
  try {
    refused.Result();
    FAIL();
  } catch (const sdk::AuthError& e) {
    EXPECT_EQ(e.ErrorCode(), 17);
  }
  auth.anonymousOutcome = SimAuth::Outcome::OtherError;
  auto other = auth.SignInAnonymouslyAsync();
  EXPECT_THROW(other.Result(), std::runtime_error);
  EXPECT_EQ(auth.CurrentUser(), nullptr);
}

TEST(SimAuthTest, UnreadableUserFileIsKeptAsideAndStartsSignedOut) {
  engine::Engine engine;
  engine::LogCapture log;
  fixtures::TempDir dir;
  dir.Write(SimAuth::FileName, "{\"userId\": 12");
  SimAuth auth(dir / SimAuth::FileName);
  EXPECT_EQ(auth.CurrentUser(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "unreadable user file"));
  EXPECT_EQ(dir.Read(std::string(SimAuth::FileName) + ".1.corrupt"), "{\"userId\": 12");
}

// The credential of a provider account, as the simulated sign-in providers hand it out.
sdk::AuthCredential Credential(const std::string& provider, const std::string& account, const std::string& nonce = "",
                               const std::string& rawNonce = "") {
  return {provider, sdk::IdTokenClaims{provider, account, "Ann", nonce}.Encode(), "", rawNonce};
}

template <class T>
T Sync(engine::Task<T> task) {
  EXPECT_TRUE(task.IsCompleted());
  return task.Result();
}

int RefusalOf(engine::Task<std::shared_ptr<const sdk::AuthUser>> task) {
  try {
    task.Result();
  } catch (const sdk::AuthError& e) {
    return e.ErrorCode();
  }
  return 0;
}

TEST(SimAuthTest, AnAccountReachesOneUserOnEveryDeviceAndALinkKeepsTheUsersId) {
  engine::Engine engine;
  fixtures::TempDir phone, tablet, server;
  SimAuth first(phone / SimAuth::FileName, server / SimAuth::AccountsFileName);
  auto guest = Sync(first.SignInAnonymouslyAsync());
  auto linked = Sync(first.LinkWithCredentialAsync(Credential("google.com", "acc-1")));
  EXPECT_EQ(linked->UserId, guest->UserId);
  EXPECT_NE(linked, guest);  // a new object: its providers changed
  EXPECT_EQ(linked->ProviderIds, std::vector<std::string>{"google.com"});
  EXPECT_EQ(linked->DisplayName, "Ann");
  // Another device (its own data folder, the same service) signing in with the account reaches that user.
  SimAuth second(tablet / SimAuth::FileName, server / SimAuth::AccountsFileName);
  EXPECT_EQ(Sync(second.SignInWithCredentialAsync(Credential("google.com", "acc-1")))->UserId, guest->UserId);
  // An account never linked maps to an id of its own, the same on a device that never saw it.
  std::string own = Sync(first.SignInWithCredentialAsync(Credential("google.com", "acc-2")))->UserId;
  EXPECT_NE(own, guest->UserId);
  SimAuth elsewhere;
  EXPECT_EQ(Sync(elsewhere.SignInWithCredentialAsync(Credential("google.com", "acc-2")))->UserId, own);
}

TEST(SimAuthTest, RefusesUnknownTokensBadNoncesAndLinksItCannotMake) {
  engine::Engine engine;
  SimAuth auth;
  EXPECT_EQ(RefusalOf(auth.LinkWithCredentialAsync(Credential("google.com", "a"))), SimAuth::NoSignedInUser);
  EXPECT_EQ(RefusalOf(auth.SignInWithCredentialAsync({"google.com", "not-a-token", "", ""})), 4);
  EXPECT_EQ(RefusalOf(auth.SignInWithCredentialAsync(Credential("apple.com", "a"))), 0);
  EXPECT_EQ(RefusalOf(auth.SignInWithCredentialAsync({"google.com", Credential("apple.com", "a").IdToken, "", ""})),
            4);  // a token of another provider
  const std::string raw = "raw-nonce";
  const std::string hashed = engine::crypto::Sha256Hex(raw);
  EXPECT_EQ(RefusalOf(auth.SignInWithCredentialAsync(Credential("apple.com", "b", hashed, raw))), 0);
  EXPECT_EQ(RefusalOf(auth.SignInWithCredentialAsync(Credential("apple.com", "b", hashed, "other"))), 4);

  Sync(auth.SignInWithCredentialAsync(Credential("google.com", "owner")));
  auth.SignOut();
  Sync(auth.SignInAnonymouslyAsync());
  EXPECT_EQ(RefusalOf(auth.LinkWithCredentialAsync(Credential("google.com", "owner"))), 10);
  Sync(auth.LinkWithCredentialAsync(Credential("google.com", "mine")));
  EXPECT_EQ(RefusalOf(auth.LinkWithCredentialAsync(Credential("google.com", "another"))), 15);
}

}  // namespace
