#include "services/Tracking/Auth/FirebaseGuestService.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "services/Tracking/FirebaseManager.h"

namespace {
constexpr int AuthErrorBase = 1100;
constexpr int Failed = 1;
}  // namespace

engine::Task<FirebaseSignInResult> FirebaseGuestService::LoginGuest() {
  FirebaseSignInResult result;
  engine::Debug::Log("[FIREBASE AUTH] Login Guest");
  try {
    sdk::IAuth* auth = FirebaseManager::Instance()->Auth;
    if (!auth) throw std::logic_error("the authentication service is not started");
    auto user = auth->CurrentUser();
    if (!user) user = co_await auth->SignInAnonymouslyAsync();
    result.SetUser(*user).WithCode(0);
  } catch (const sdk::AuthError& e) {
    engine::Debug::LogException(e);
    result.WithCode(AuthErrorBase + e.ErrorCode());
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
    result.WithCode(Failed);
  }
  co_return result;
}
