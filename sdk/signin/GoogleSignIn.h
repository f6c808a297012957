#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/tasks/Task.h"

namespace sdk {

struct GoogleSignInConfiguration {
  std::string WebClientId;
  bool UseGameSignIn = false;
  bool RequestIdToken = false;
};

struct GoogleSignInUser {
  std::string UserId;
  std::string DisplayName;
  std::string IdToken;  // only when the configuration asked for one
};

// The statuses of the sign-in dialog's errors.
enum class GoogleSignInStatus {
  ApiNotConnected = 1,
  Canceled = 2,
  Interrupted = 3,
  InvalidAccount = 4,
  Timeout = 5,
  DeveloperError = 6,
  InternalError = 7,
  NetworkError = 8,
  Error = 9,
};

class GoogleSignInError : public std::runtime_error {
 public:
  explicit GoogleSignInError(GoogleSignInStatus status)
      : std::runtime_error("Google sign-in failed"), signInStatus(status) {}
  GoogleSignInStatus Status() const { return signInStatus; }

 private:
  GoogleSignInStatus signInStatus;
};

// Google account sign-in: a configuration set once, then the sign-in dialog.
class IGoogleSignIn {
 public:
  virtual ~IGoogleSignIn() = default;
  virtual bool HasConfiguration() const = 0;
  virtual void SetConfiguration(const GoogleSignInConfiguration& configuration) = 0;
  // The dialog: the account chosen, or none when it gave no user. Throws GoogleSignInError for the dialog's
  // errors (the player cancelling among them), other exceptions for other failures.
  virtual engine::Task<std::optional<GoogleSignInUser>> SignIn() = 0;
};

// The dialog answers on the next frame with the scripted outcome. A chosen account's ID token is one the
// simulated authentication service accepts.
class SimGoogleSignIn : public IGoogleSignIn {
 public:
  enum class Outcome { Success, NoUser, Error, Exception };

  bool HasConfiguration() const override { return !configurations.empty(); }
  void SetConfiguration(const GoogleSignInConfiguration& configuration) override {
    configurations.push_back(configuration);
  }
  engine::Task<std::optional<GoogleSignInUser>> SignIn() override;

  Outcome outcome = Outcome::Success;
  GoogleSignInStatus errorStatus = GoogleSignInStatus::Canceled;
  std::string accountId = "google-account-1";
  std::string accountName = "Sim Player";
  std::vector<GoogleSignInConfiguration> configurations;
  int dialogs = 0;
};

}  // namespace sdk

template <>
struct engine::EnumNames<sdk::GoogleSignInStatus> {
  static constexpr std::array<std::pair<sdk::GoogleSignInStatus, std::string_view>, 9> values{{
      {sdk::GoogleSignInStatus::ApiNotConnected, "ApiNotConnected"},
      {sdk::GoogleSignInStatus::Canceled, "Canceled"},
      {sdk::GoogleSignInStatus::Interrupted, "Interrupted"},
      {sdk::GoogleSignInStatus::InvalidAccount, "InvalidAccount"},
      {sdk::GoogleSignInStatus::Timeout, "Timeout"},
      {sdk::GoogleSignInStatus::DeveloperError, "DeveloperError"},
      {sdk::GoogleSignInStatus::InternalError, "InternalError"},
      {sdk::GoogleSignInStatus::NetworkError, "NetworkError"},
      {sdk::GoogleSignInStatus::Error, "Error"},
  }};
};
