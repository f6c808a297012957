/*
 * Runs Apple sign-in in two stages and folds the outcome into one result code. LoginApple makes a
 * raw nonce, gives its SHA-256 hash to the Apple dialog, then hands the raw value with the
 * returned tokens to the authentication service, which can hash it again and match it against the
 * identity token. Both Apple entry points share one waiting loop that drives the manager itself,
 * since nothing else in the class does.
 */
#include "services/Tracking/Auth/FirebaseAppleService.h"

#include <stdexcept>

#include "core/Utilities/Hash/HashService.h"
#include "engine/core/Debug.h"
#include "engine/device/Application.h"
#include "engine/tasks/Tasks.h"
#include "sdk/Sdk.h"
#include "services/Login/AuthMethod.h"
#include "services/Login/LogicCode.h"
#include "services/Tracking/Auth/FirebaseAuthUtils.h"
#include "services/Tracking/FirebaseManager.h"

FirebaseAppleService::FirebaseAppleService() {
  const auto& app = engine::Application::Current();
  // Elsewhere the pointer stays null, which AwaitSignIn turns into an exception and
  // UpdateAuthManager into a no-op.
  if (!app.isEditor && app.supportsAppleSignIn) _appleAuthManager = &sdk::Sdk::Current().Get<sdk::IAppleSignIn>();
}

engine::Task<FirebaseSignInResult> FirebaseAppleService::LoginApple(int authMethod) {
  FirebaseSignInResult result;
  try {
    sdk::IAuth& auth = FirebaseAuthUtils::StartedAuth();
    // Checked before the dialog opens, so the player isn't asked to confirm a link that has no
    // account to attach to.
    if (authMethod == AuthMethod::BINDING_APPLE && !auth.CurrentUser())
      co_return result.WithCode(LogicCode::PLAYER_NOT_LOGIN);
    const std::string rawNonce = FirebaseAppleUtils::GenerateRawNonce();
    auto credential = co_await LoginAppleSignIn(HashService::Instance().Hash(HashType::SHA_256, rawNonce));
    if (!credential) co_return result.WithCode(LogicCode::FAILED);
    // The raw nonce goes here, not its hash; passing the hash would make the service's comparison
    // fail.
    auto user = co_await LoginWithFirebase(authMethod, std::move(credential), rawNonce);
    if (!user) co_return result.WithCode(LogicCode::BINDING_FAILED);
    result.SetUser(*user).WithCode(LogicCode::SUCCESS);
  } catch (const std::exception& e) {
    // Authentication errors end here as well, so a refused link gives 1, not a code in the 1100
    // range.
    engine::Debug::LogError(std::string("Apple Login Exception! ") + e.what());
    result.WithCode(LogicCode::FAILED);
  }
  co_return result;
}

engine::Task<std::shared_ptr<const sdk::AppleCredential>> FirebaseAppleService::LoginAppleSignIn(std::string nonce) {
  return AwaitSignIn(&sdk::IAppleSignIn::LoginWithAppleId, std::move(nonce));
}

engine::Task<std::shared_ptr<const sdk::AppleCredential>> FirebaseAppleService::LoginAppleSignInSilent(
    std::string nonce) {
  return AwaitSignIn(&sdk::IAppleSignIn::QuickLogin, std::move(nonce));
}

engine::Task<std::shared_ptr<const sdk::AppleCredential>> FirebaseAppleService::AwaitSignIn(Start start,
                                                                                            std::string nonce) {
  // Thrown inside the coroutine, so it reaches whoever awaits the task; LoginApple turns it into
  // FAILED.
  if (!_appleAuthManager) throw std::logic_error("Apple sign-in is not supported here");
  engine::CompletionSource<std::shared_ptr<const sdk::AppleCredential>> answer;
  (_appleAuthManager->*start)(
      nonce, [answer](std::shared_ptr<const sdk::AppleCredential> c) mutable { answer.TrySetResult(std::move(c)); },
      [answer](const sdk::AppleSignInError&) mutable { answer.TrySetResult(nullptr); });
  // The wait ends with FirebaseManager's life, as this class has no token of its own.
  auto token = FirebaseManager::Instance()->GetCancellationTokenOnDestroy();
  while (!answer.IsCompleted()) {
    UpdateAuthManager();
    // The update just made may have delivered the answer; testing again saves a frame of waiting.
    if (!answer.IsCompleted()) co_await engine::NextFrame(token);
  }
  co_return co_await answer.task();
}

void FirebaseAppleService::UpdateAuthManager() {
  if (_appleAuthManager) _appleAuthManager->Update();
}

engine::Task<std::shared_ptr<const sdk::AuthUser>> FirebaseAppleService::LoginWithFirebase(
    int authMethod, std::shared_ptr<const sdk::AppleCredential> c, std::string rawNonce) {
  // The cast gives null both for a null credential and for another credential type, so one test
  // covers the two.
  const auto* apple = dynamic_cast<const sdk::AppleIdCredential*>(c.get());
  if (!apple) {
    engine::Debug::LogError("[FIREBASE AUTH] The Apple ID credential is missing");
    co_return nullptr;
  }
  sdk::AuthCredential credential{FirebaseAuthConstant::APPLE_AUTH_PROVIDER,
                                 engine::crypto::ToText(apple->IdentityToken),
                                 engine::crypto::ToText(apple->AuthorizationCode), std::move(rawNonce)};
  sdk::IAuth& auth = FirebaseAuthUtils::StartedAuth();
  if (authMethod == AuthMethod::LOGIN_APPLE) co_return co_await auth.SignInWithCredentialAsync(credential);
  if (authMethod == AuthMethod::BINDING_APPLE) co_return co_await auth.LinkWithCredentialAsync(credential);
  // Reached only after the Apple dialog has finished: method 10, for example, gets null here and
  // LoginApple reports BINDING_FAILED.
  co_return nullptr;
}
