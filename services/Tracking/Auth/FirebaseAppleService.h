#pragma once
#include <memory>
#include <string>

#include "core/Services/FirebaseSignInResult.h"
#include "engine/tasks/Task.h"
#include "sdk/backend/Auth.h"
#include "sdk/signin/AppleSignIn.h"

// Apple sign-in, where the platform supports it: the Apple dialog with the hash of a fresh raw nonce, then the
// authentication service with the identity token, that raw nonce and the authorization code.
class FirebaseAppleService {
 public:
  // Takes the Apple sign-in manager only outside the editor and where the platform supports Apple sign-in.
  FirebaseAppleService();

  // Signs in (20) or links to the current user (21). Never fails: 11 for a link without a signed-in user, 1 for an
  // Apple error, no Apple support or any exception, 1100 when the service gave no user.
  engine::Task<FirebaseSignInResult> LoginApple(int authMethod);
  // The full sign-in; none when the Apple sign-in reports an error. Pumps the manager every frame while it waits,
  // since its answers arrive only from its update. Throws without an Apple manager.
  engine::Task<std::shared_ptr<const sdk::AppleCredential>> LoginAppleSignIn(std::string nonce);
  // The quick sign-in without a dialog, likewise.
  engine::Task<std::shared_ptr<const sdk::AppleCredential>> LoginAppleSignInSilent(std::string nonce);
  // None when the credential is not an Apple ID credential or the method is not 20 or 21.
  engine::Task<std::shared_ptr<const sdk::AuthUser>> LoginWithFirebase(int authMethod,
                                                                       std::shared_ptr<const sdk::AppleCredential> c,
                                                                       std::string rawNonce);
  void UpdateAuthManager();

 private:
  using Start = void (sdk::IAppleSignIn::*)(const std::string&, sdk::IAppleSignIn::Success, sdk::IAppleSignIn::Failure);
  engine::Task<std::shared_ptr<const sdk::AppleCredential>> AwaitSignIn(Start start, std::string nonce);

  sdk::IAppleSignIn* _appleAuthManager = nullptr;
};
