/*
 * Yields a user without any dialog, reusing the current one before it creates an anonymous
 * account.
 */
#include "services/Tracking/Auth/FirebaseGuestService.h"

#include "engine/core/Debug.h"
#include "services/Login/LogicCode.h"
#include "services/Tracking/Auth/FirebaseAuthUtils.h"

engine::Task<FirebaseSignInResult> FirebaseGuestService::LoginGuest() {
  FirebaseSignInResult result;
  engine::Debug::Log("[FIREBASE AUTH] Login Guest");
  try {
    sdk::IAuth& auth = FirebaseAuthUtils::StartedAuth();
    // The kept user may come from any provider. Signing in anonymously only when there is none
    // keeps a returning player on the same user id.
    auto user = auth.CurrentUser();
    if (!user) user = co_await auth.SignInAnonymouslyAsync();
    result.SetUser(*user).WithCode(LogicCode::SUCCESS);
  } catch (const sdk::AuthError& e) {
    engine::Debug::LogException(e);
    result.WithCode(FirebaseAuthUtils::ToLogicCode(e));
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
    result.WithCode(LogicCode::FAILED);
  }
  co_return result;
}
