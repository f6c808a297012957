/*
 * Turns an automatic request into a concrete method, sends each method to its provider's service
 * and falls back to the guest only when an automatic request failed.
 */
#include "services/Login/LoginService.h"

#include "engine/core/Debug.h"
#include "services/Login/LogicCode.h"
#include "services/Login/LoginMethodServices.h"

engine::Task<LoginOutbound> LoginService::Login(LoginInbound inbound) {
  const bool automatic = inbound.AuthMethod == AuthMethod::LOGIN_AUTO;
  const int method = automatic ? GetDefaultAuthMethod() : inbound.AuthMethod;
  LoginOutbound out = co_await Login(method);
  // A method the caller chose is not replaced by the guest; its failure code goes back unchanged.
  if (automatic && out.ResultCode != LogicCode::SUCCESS) {
    out = co_await Login(AuthMethod::LOGIN_GUEST);
    engine::Debug::Log("[LOGIN] Login authMethod: " + std::to_string(method) +
                       ", result: " + std::to_string(out.ResultCode));
  }
  co_return out;
}

engine::Task<LoginOutbound> LoginService::Login(int authMethod) {
  switch (authMethod) {
    case AuthMethod::LOGIN_GUEST:
      co_return co_await LoginGuestService::Instance().Login(authMethod);
    // Signing in and linking share a service, and the number passed on (10 or 11) tells them
    // apart.
    case AuthMethod::LOGIN_GOOGLE:
    case AuthMethod::BINDING_GOOGLE:
      co_return co_await LoginGoogleService::Instance().Login(authMethod);
    case AuthMethod::LOGIN_APPLE:
    case AuthMethod::BINDING_APPLE:
      co_return co_await LoginAppleService::Instance().Login(authMethod);
    default:
      // LOGIN_AUTO ends here too when passed directly, as only the other overload resolves it.
      co_return LoginOutbound{LogicCode::FAILED, "", "", 0};
  }
}
