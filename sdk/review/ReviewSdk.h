#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sdk {

// What the store hands back for one review flow; the launch needs it.
struct ReviewInfo {
  std::string token;
};

// The outcome of one step of a review flow: an error name, or none when it succeeded.
struct ReviewFlowResult {
  std::optional<std::string> error;
  ReviewInfo info;  // set by a request that succeeded
};

// The app store's in-app review sheet. A request asks the store whether it may show the sheet; the launch shows it
// (or not: the store decides, and never says whether the player rated). Results come back on the main loop.
class IReviewSdk {
 public:
  virtual ~IReviewSdk() = default;
  virtual void RequestReviewFlow(std::function<void(ReviewFlowResult)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewFlowResult)> done) = 0;
};

// Scripted review flows: each step succeeds unless its error is set, and answers on the next frame while the SDK
// object, owned by a shared_ptr, still exists.
class SimReviewSdk : public IReviewSdk, public std::enable_shared_from_this<SimReviewSdk> {
 public:
  static constexpr const char* Token = "sim-review-info";

  void RequestReviewFlow(std::function<void(ReviewFlowResult)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewFlowResult)> done) override;

  std::optional<std::string> requestError;
  std::optional<std::string> launchError;

  int requests = 0;
  int launches = 0;
  std::string launchedToken;  // the review information of the last launch

 private:
  void Later(std::function<void()> fn);
};

}  // namespace sdk
