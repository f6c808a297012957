#pragma once
#include "core/Utilities/Singleton/Singleton.h"
#include "engine/tasks/Task.h"
#include "services/Login/AuthMethod.h"
#include "services/Login/LoginRecords.h"

// The callers' entry to sign-in. Every provider failure comes back as a result code, never as an exception.
class LoginService {
 public:
  static LoginService& Instance() { return Singleton::Of<LoginService>(); }

  // The platform's default sign-in method: a sign-in binds an account only when its method is this one.
  int GetDefaultAuthMethod() const { return AuthMethod::LOGIN_GOOGLE; }

  // LOGIN_AUTO signs in with the default method and, when that fails, as the guest (whose answer is returned).
  engine::Task<LoginOutbound> Login(LoginInbound inbound);
  // By method: guest, Google (sign in or link), Apple (sign in or link); any other method answers 1 at once.
  engine::Task<LoginOutbound> Login(int authMethod);
};
