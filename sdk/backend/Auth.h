#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/Listeners.h"
#include "engine/tasks/Task.h"

namespace sdk {

struct AuthUser {
  std::string UserId;
  std::string DisplayName;
  std::vector<std::string> ProviderIds;  // empty for an anonymous user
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
  // Throws AuthError when the service refuses, other exceptions for other failures.
  virtual engine::Task<std::shared_ptr<const AuthUser>> SignInAnonymouslyAsync() = 0;
  // Called whenever the signed-in user changes.
  virtual engine::ListenerId AddStateChangedListener(std::function<void()> listener) = 0;
  virtual void RemoveStateChangedListener(engine::ListenerId id) = 0;
};

// Keeps its user in a JSON file of the data folder. The outcome of an anonymous sign-in is scripted; provider
// accounts are signed in through SignInWithAccount, as if their sign-in dialog had succeeded.
class SimAuth : public IAuth {
 public:
  static constexpr const char* FileName = "AuthUser.json";
  enum class Outcome { Success, AuthError, OtherError };

  // An empty path keeps the user for this run only. An unreadable file is kept as a .corrupt copy and the
  // service starts signed out.
  explicit SimAuth(std::filesystem::path userFile = {});

  std::shared_ptr<const AuthUser> CurrentUser() const override { return user; }
  engine::Task<std::shared_ptr<const AuthUser>> SignInAnonymouslyAsync() override;
  engine::ListenerId AddStateChangedListener(std::function<void()> fn) override { return listeners.Add(std::move(fn)); }
  void RemoveStateChangedListener(engine::ListenerId id) override { listeners.Remove(id); }

  void SignInWithAccount(const std::string& userId, const std::string& displayName, const std::string& providerId);
  void SignOut();

  Outcome anonymousOutcome = Outcome::Success;
  int authErrorCode = 19;  // the service's "network request failed"
  int anonymousSignIns = 0;

 private:
  void SetUser(std::shared_ptr<const AuthUser> next);
  void Load();
  void Persist() const;

  std::filesystem::path file;
  std::shared_ptr<const AuthUser> user;
  engine::ListenerList<> listeners;
};

}  // namespace sdk
