#pragma once
#include <string>

#include "engine/tasks/Task.h"

// Asks the app store for its in-app review sheet, and opens the game's store page instead when the store reports
// an error. The game is never told whether the player rated.
class RatingHelper {
 public:
  static constexpr const char* StorePagePrefix = "market://details?id=";

  // Start a review request without waiting for it.
  static void OpenRating();
  static void GoRatingAndroid();
  static engine::Task<void> RequestReview();
  // The store page of this application.
  static std::string StorePageUrl();
};
