#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/device/Listeners.h"
#include "engine/tasks/Task.h"

namespace sdk {

struct AuthUser {
  std::string UserId;
  std::string DisplayName;
  std::vector<std::string> ProviderIds;  // empty for an anonymous user
};

// A provider's proof of an account, handed to the authentication service.
struct AuthCredential {
  std::string ProviderId;  // "google.com", "apple.com"
  std::string IdToken;
  std::string AccessToken;
  std::string RawNonce;  // Apple: the nonce whose SHA-256 the identity token carries
};

// A refusal of the authentication service, with its error number.
class AuthError : public std::runtime_error {
 public:
  AuthError(int errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}
  int ErrorCode() const { return code; }

 private:
  int code;
};

// The backend's user authentication. The signed-in user is kept on the device between runs.
class IAuth {
 public:
  virtual ~IAuth() = default;
  // None while signed out. A user object stays the same object until the signed-in user changes.
  virtual std::shared_ptr<const AuthUser> CurrentUser() const = 0;
  // Each throws AuthError when the service refuses, other exceptions for other failures.
  virtual engine::Task<std::shared_ptr<const AuthUser>> SignInAnonymouslyAsync() = 0;
  // Signs in as the user of the credential's account.
  virtual engine::Task<std::shared_ptr<const AuthUser>> SignInWithCredentialAsync(AuthCredential credential) = 0;
  // Adds the credential's account to the current user, which keeps its id.
  virtual engine::Task<std::shared_ptr<const AuthUser>> LinkWithCredentialAsync(AuthCredential credential) = 0;
  // Called whenever the signed-in user changes.
  virtual engine::ListenerId AddStateChangedListener(std::function<void()> listener) = 0;
  virtual void RemoveStateChangedListener(engine::ListenerId id) = 0;
};

// Keeps its user in a JSON file of the data folder. The outcome of an anonymous sign-in is scripted. Provider
// accounts come with the ID tokens of the simulated sign-in providers (IdTokenClaims); an account maps to one user
// id for good: the id of the user it was linked to, else one derived from the account alone, so a sign-in on
// another device (another data folder) reaches the same user and documents. The links live in the accounts file,
// the service's side. Tests can also sign in an account directly through SignInWithAccount.
class SimAuth : public IAuth {
 public:
  static constexpr const char* FileName = "AuthUser.json";
  static constexpr const char* AccountsFileName = "AuthAccounts.json";
  // The service's error numbers the simulation raises.
  static constexpr int InvalidCredential = 4;
  static constexpr int CredentialAlreadyInUse = 10;
  static constexpr int ProviderAlreadyLinked = 15;
  static constexpr int NoSignedInUser = 24;
  enum class Outcome { Success, AuthError, OtherError };

  // Empty paths keep the user and the links for this run only. An unreadable user file is kept as a .corrupt copy
  // and the service starts signed out; an unreadable accounts file likewise starts with no links.
  explicit SimAuth(std::filesystem::path userFile = {}, std::filesystem::path accountsFile = {});

  std::shared_ptr<const AuthUser> CurrentUser() const override { return user; }
  engine::Task<std::shared_ptr<const AuthUser>> SignInAnonymouslyAsync() override;
  engine::Task<std::shared_ptr<const AuthUser>> SignInWithCredentialAsync(AuthCredential credential) override;
  engine::Task<std::shared_ptr<const AuthUser>> LinkWithCredentialAsync(AuthCredential credential) override;
  engine::ListenerId AddStateChangedListener(std::function<void()> fn) override { return listeners.Add(std::move(fn)); }
  void RemoveStateChangedListener(engine::ListenerId id) override { listeners.Remove(id); }

  void SignInWithAccount(const std::string& userId, const std::string& displayName, const std::string& providerId);
  void SignOut();

  Outcome anonymousOutcome = Outcome::Success;
  int authErrorCode = 19;  // the service's "network request failed"
  int anonymousSignIns = 0;
  bool credentialGivesNoUser = false;  // the service accepts a credential but answers without a user
  int credentialCalls = 0;

 private:
  // The account key ("provider:subject") of a credential the service accepts; throws AuthError 4 otherwise.
  std::string AccountOf(const AuthCredential& credential) const;
  std::string UserIdOf(const std::string& account) const;
  std::vector<std::string> ProvidersOf(const std::string& userId) const;
  void SetUser(std::shared_ptr<const AuthUser> next);
  void Load();
  void LoadAccounts();
  void Persist() const;
  void PersistAccounts() const;

  std::filesystem::path file;
  std::filesystem::path accountsFile;
  engine::OrderedMap<std::string, std::string> accounts;  // account key -> user id
  std::shared_ptr<const AuthUser> user;
  engine::ListenerList<> listeners;
};

}  // namespace sdk
