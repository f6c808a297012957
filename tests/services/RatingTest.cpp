/*
 * Tests the Android rating flow against a simulated review SDK: a request, then a launch with the
 * token it gave, with the store page as the fallback when either step fails. Each test scripts an
 * error or none, steps a few frames and reads the log, the opened URLs and the simulator's
 * counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "sdk/Sdk.h"
#include "services/Rating/RatingHelper.h"

namespace {

class RatingTest : public ::testing::Test {
 protected:
  RatingTest() {
    // The fallback link is built from this identifier, which is why it returns in the expected
    // market URL.
    engine::Application::Current().identifier = "com.example.lanes";
    sdk::Sdk::Current().Set<sdk::IReviewSdk>(review);
  }
  void Rate() {
    RatingHelper::OpenRating();
    // The flow continues over later frames, so its results can be read only after these steps.
    engine.StepFrames(5);
  }
  const std::vector<std::string>& Opened() const { return engine::Application::Current().OpenedUrls(); }

  engine::Engine engine;
  engine::LogCapture log;
  std::shared_ptr<sdk::SimReviewSdk> review = std::make_shared<sdk::SimReviewSdk>();
};

TEST_F(RatingTest, ARequestErrorLogsOnceAndOpensTheStorePageWithoutALaunch) {
  review->requestError = "PlayStoreNotFound";
  Rate();
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Android rating Request Flow Operation error: PlayStoreNotFound"));
  EXPECT_EQ(Opened(), std::vector<std::string>{"market://details?id=com.example.lanes"});
  EXPECT_EQ(review->launches, 0);
}

TEST_F(RatingTest, ALaunchErrorLogsItsNameAndOpensTheStorePage) {
  review->launchError = "InvalidRequest";
  Rate();
  EXPECT_EQ(review->launchedToken, sdk::SimReviewSdk::Token);  // launched with what the request gave
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Android rating Launch Flow Operation error: InvalidRequest"));
  EXPECT_EQ(Opened(), std::vector<std::string>{"market://details?id=com.example.lanes"});
}

TEST_F(RatingTest, ASuccessfulFlowLogsAndOpensNothingAndRequestsRunSideBySide) {
  Rate();
  EXPECT_EQ(review->requests, 1);
  EXPECT_EQ(review->launches, 1);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_TRUE(Opened().empty());

  // Both calls come before any frame is stepped, so neither may block or replace the other: 1 + 2
  // gives three requests and three launches.
  RatingHelper::OpenRating();
  RatingHelper::GoRatingAndroid();
  engine.StepFrames(5);
  EXPECT_EQ(review->requests, 3);
  EXPECT_EQ(review->launches, 3);
}

}  // namespace
