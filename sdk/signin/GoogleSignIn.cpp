/*
 * Plays the sign-in dialog: counts it, waits a frame, then returns a user, returns none or throws,
 * as scripted at that moment.
 */
#include "sdk/signin/GoogleSignIn.h"

#include "engine/tasks/Awaitables.h"
#include "sdk/backend/IdToken.h"

namespace sdk {

engine::Task<std::optional<GoogleSignInUser>> SimGoogleSignIn::SignIn() {
  ++dialogs;
  co_await engine::NextFrame();
  switch (outcome) {
    case Outcome::NoUser:
      co_return std::nullopt;
    case Outcome::Error:
      throw GoogleSignInError(errorStatus);
    case Outcome::Exception:
      throw std::runtime_error("Google sign-in is unavailable");
    case Outcome::Success:
      break;
  }
  GoogleSignInUser user{accountId, accountName, ""};
  // The first configuration set decides; later ones are recorded but do not affect the token.
  if (HasConfiguration() && configurations.front().RequestIdToken)
    user.IdToken = IdTokenClaims{"google.com", accountId, accountName, ""}.Encode();
  co_return user;
}

}  // namespace sdk
