/*
 * Scripts both steps of the store's review flow: a call counts itself, fixes its result at once
 * and posts the callback to the main loop.
 */
#include "sdk/review/ReviewSdk.h"

#include "engine/core/Engine.h"

namespace sdk {

void SimReviewSdk::Later(std::function<void()> fn) {
  // Holding only a weak pointer lets the SDK object die first; the callback is then dropped.
  engine::Engine::Current().PostToMainThread([self = weak_from_this(), fn = std::move(fn)] {
    if (self.lock()) fn();
  });
}

void SimReviewSdk::RequestReviewFlow(std::function<void(ReviewFlowResult)> done) {
  ++requests;
  ReviewFlowResult result{requestError, requestError ? ReviewInfo{} : ReviewInfo{Token}};
  Later([done = std::move(done), result] { done(result); });
}

void SimReviewSdk::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewFlowResult)> done) {
  ++launches;
  launchedToken = info.token;
  Later([done = std::move(done), result = ReviewFlowResult{launchError, {}}] { done(result); });
}

}  // namespace sdk
