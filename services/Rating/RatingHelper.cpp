#include "services/Rating/RatingHelper.h"

#include "engine/core/Debug.h"
#include "engine/device/Application.h"
#include "engine/tasks/CompletionSource.h"
#include "sdk/Sdk.h"

namespace {

// One step of the review flow as an awaitable; `start` hands the SDK the step's callback.
template <class Start>
engine::Task<sdk::ReviewFlowResult> Step(Start start) {
  engine::CompletionSource<sdk::ReviewFlowResult> done;
  start([done](sdk::ReviewFlowResult result) mutable { done.TrySetResult(std::move(result)); });
  co_return co_await done.task();
}

void OpenStorePage() { engine::Application::Current().OpenURL(RatingHelper::StorePageUrl()); }

}  // namespace

std::string RatingHelper::StorePageUrl() { return StorePagePrefix + engine::Application::Current().identifier; }

void RatingHelper::OpenRating() { RequestReview().Forget(); }

void RatingHelper::GoRatingAndroid() { RequestReview().Forget(); }

engine::Task<void> RatingHelper::RequestReview() {
  // Held by this request only, so requests started one after another each run to their own end.
  std::shared_ptr<sdk::IReviewSdk> review = sdk::Sdk::Current().Share<sdk::IReviewSdk>();
  const sdk::ReviewFlowResult request =
      co_await Step([&](auto callback) { review->RequestReviewFlow(std::move(callback)); });
  if (request.error) {
    engine::Debug::LogError("Android rating Request Flow Operation error: " + *request.error);
    OpenStorePage();
    co_return;
  }
  const sdk::ReviewFlowResult launch =
      co_await Step([&](auto callback) { review->LaunchReviewFlow(request.info, std::move(callback)); });
  if (launch.error) {
    engine::Debug::LogError("Android rating Launch Flow Operation error: " + *launch.error);
    OpenStorePage();
  }
}
