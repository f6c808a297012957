#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "fixtures/TempDir.h"
#include "sdk/backend/Auth.h"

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

}  // namespace
