#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/Services/FirebaseSignInResult.h"
#include "engine/tasks/Task.h"
#include "sdk/backend/Auth.h"
#include "sdk/signin/GoogleSignIn.h"

// Google sign-in: the Google dialog, then the authentication service with the account's ID token.
class FirebaseGoogleService {
 public:
  // Signs in (10) or links to the current user (11). Never fails: 11 for a link without a signed-in user, 1000 when
  // the dialog gave no user, 1000 + status for its errors, 1100 (+ error number) when the service gave no user
  // (refused), 1 for anything else. No token or code is ever logged.
  engine::Task<FirebaseSignInResult> LoginGoogle(int authMethod, std::string googleWebClientId);
  // The dialog, configured on first use in a run (that web client id, an ID token, no games sign-in).
  engine::Task<std::optional<sdk::GoogleSignInUser>> SignInGoogle(std::string googleWebClientId);
  // None for a method other than 10 and 11.
  engine::Task<std::shared_ptr<const sdk::AuthUser>> LoginWithFirebase(int authMethod, std::string googleIdToken);
};
