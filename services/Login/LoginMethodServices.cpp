/*
 * Each service passes its request to FirebaseManager, waits for the result and lets
 * LoginOutbound::From turn it into an answer that carries a user only on success.
 */
#include "services/Login/LoginMethodServices.h"

#include "services/Config/GameConfig.h"
#include "services/Login/AuthMethod.h"
#include "services/Tracking/FirebaseManager.h"

engine::Task<LoginOutbound> LoginGuestService::Login(int) {
  co_return LoginOutbound::From(AuthMethod::LOGIN_GUEST, co_await FirebaseManager::Instance()->LoginGuest());
}

engine::Task<LoginOutbound> LoginGoogleService::Login(int authMethod) {
  // A local of the coroutine, so the text stays alive during the wait.
  const std::string webClientId = GameConfig::Instance()->GoogleWebClientId();
  co_return LoginOutbound::From(authMethod, co_await FirebaseManager::Instance()->LoginGoogle(authMethod, webClientId));
}

engine::Task<LoginOutbound> LoginAppleService::Login(int authMethod) {
  co_return LoginOutbound::From(authMethod, co_await FirebaseManager::Instance()->LoginApple(authMethod));
}
