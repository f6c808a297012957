/*
 * Runs Google sign-in in two stages: the dialog yields an ID token, which the authentication
 * service exchanges for a user. LoginGoogle drives both and turns each failure into a code,
 * keeping dialog errors and service errors in separate number ranges so the caller can tell which
 * stage refused.
 */
#include "services/Tracking/Auth/FirebaseGoogleService.h"

#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"
#include "sdk/Sdk.h"
#include "services/Login/AuthMethod.h"
#include "services/Login/LogicCode.h"
#include "services/Tracking/Auth/FirebaseAuthUtils.h"

namespace {
// Looked up at each use, so no reference is carried across the wait for the dialog.
sdk::IAuth& Auth() { return FirebaseAuthUtils::StartedAuth(); }
}  // namespace

engine::Task<FirebaseSignInResult> FirebaseGoogleService::LoginGoogle(int authMethod, std::string googleWebClientId) {
  FirebaseSignInResult result;
  engine::Debug::Log("[FIREBASE AUTH] Login Google authMethod: " + std::to_string(authMethod));
  try {
    const sdk::IAuth& auth = Auth();  // without a started backend no dialog opens
    // Linking needs a current user, so this answers before the player sees a dialog.
    if (authMethod == AuthMethod::BINDING_GOOGLE && !auth.CurrentUser())
      co_return result.WithCode(LogicCode::PLAYER_NOT_LOGIN);
    auto google = co_await SignInGoogle(std::move(googleWebClientId));
    // A dialog that ends without a user and without an error gets the bare 1000, the base of the
    // status codes.
    if (!google) co_return result.WithCode(LogicCode::LOGIN_GOOGLE_FAILED);
    auto user = co_await LoginWithFirebase(authMethod, google->IdToken);
    if (!user) co_return result.WithCode(LogicCode::BINDING_FAILED);
    result.SetUser(*user).WithCode(LogicCode::SUCCESS);
  } catch (const sdk::GoogleSignInError& e) {
    engine::Debug::LogException(e);
    engine::Debug::LogError("[FIREBASE AUTH] Google sign-in error, status " + engine::EnumToString(e.Status()));
    // Status 5, for example, becomes 1000 + 5 = 1005.
    result.WithCode(FirebaseAuthUtils::ToLogicCode(e));
  } catch (const sdk::AuthError& e) {
    engine::Debug::LogException(e);
    engine::Debug::LogError("[FIREBASE AUTH] Authentication error " + std::to_string(e.ErrorCode()));
    result.WithCode(FirebaseAuthUtils::ToLogicCode(e));
  } catch (const std::exception& e) {
    // The backend not having started ends here too, through the std::logic_error of StartedAuth.
    engine::Debug::LogException(e);
    result.WithCode(LogicCode::FAILED);
  }
  co_return result;
}

engine::Task<std::optional<sdk::GoogleSignInUser>> FirebaseGoogleService::SignInGoogle(std::string googleWebClientId) {
  // The web client id is a build setting, and build settings stay out of the log.
  engine::Debug::Log("[FIREBASE AUTH] Sign In Google");
  auto& google = sdk::Sdk::Current().Get<sdk::IGoogleSignIn>();
  // The configuration stays with the SDK object, so a different client id passed later in the run
  // has no effect.
  if (!google.HasConfiguration()) google.SetConfiguration({std::move(googleWebClientId), false, true});
  co_return co_await google.SignIn();
}

engine::Task<std::shared_ptr<const sdk::AuthUser>> FirebaseGoogleService::LoginWithFirebase(int authMethod,
                                                                                            std::string googleIdToken) {
  // Google's exchange uses the ID token alone; the fields Apple fills with its authorization code
  // and raw nonce stay empty.
  sdk::AuthCredential credential{FirebaseAuthConstant::GOOGLE_AUTH_PROVIDER, std::move(googleIdToken), "", ""};
  if (authMethod == AuthMethod::LOGIN_GOOGLE) co_return co_await Auth().SignInWithCredentialAsync(credential);
  if (authMethod == AuthMethod::BINDING_GOOGLE) co_return co_await Auth().LinkWithCredentialAsync(credential);
  // LoginGoogle reports this as BINDING_FAILED, after the dialog has already been answered.
  co_return nullptr;
}
