#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Bytes.h"

namespace sdk {

// What an Apple sign-in answers with; an Apple ID credential is the kind the game can use.
class AppleCredential {
 public:
  virtual ~AppleCredential() = default;
};

class AppleIdCredential : public AppleCredential {
 public:
  std::string User;
  engine::crypto::Bytes IdentityToken;      // UTF-8 text
  engine::crypto::Bytes AuthorizationCode;  // UTF-8 text
};

struct AppleSignInError {
  int Code = 0;
  std::string Description;
};

// Apple ID sign-in, where the platform has it. The answers of a sign-in arrive only from Update, which the game
// calls while it waits, as the platform's own manager does.
class IAppleSignIn {
 public:
  using Success = std::function<void(std::shared_ptr<const AppleCredential>)>;
  using Failure = std::function<void(const AppleSignInError&)>;
  virtual ~IAppleSignIn() = default;
  // The full sign-in with its dialog; the nonce is the SHA-256 (lower-case hex) of the caller's raw nonce.
  virtual void LoginWithAppleId(const std::string& nonce, Success success, Failure failure) = 0;
  // The quick sign-in of an account already chosen, without a dialog.
  virtual void QuickLogin(const std::string& nonce, Success success, Failure failure) = 0;
  virtual void Update() = 0;
};

// Answers each sign-in with the scripted outcome at the first Update after `answerAfterUpdates` of them. A
// successful credential carries an identity token with the nonce it was asked with, which the simulated
// authentication service checks against the raw nonce.
class SimAppleSignIn : public IAppleSignIn {
 public:
  enum class Outcome { Success, Error, OtherCredential };

  void LoginWithAppleId(const std::string& nonce, Success success, Failure failure) override;
  void QuickLogin(const std::string& nonce, Success success, Failure failure) override;
  void Update() override;

  Outcome outcome = Outcome::Success;
  int answerAfterUpdates = 2;
  std::string accountId = "apple-account-1";
  std::string accountName = "Sim Apple Player";
  std::vector<std::string> nonces;  // as asked, full and quick
  int updates = 0;

 private:
  struct Pending {
    std::string nonce;
    Success success;
    Failure failure;
    int updatesLeft;
  };
  std::vector<Pending> pending;
};

}  // namespace sdk
