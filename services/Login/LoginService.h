#pragma once
#include "core/Utilities/Singleton/Singleton.h"
#include "services/Login/AuthMethod.h"

// The callers' entry to sign-in.
class LoginService {
 public:
  static LoginService& Instance() { return Singleton::Of<LoginService>(); }

  // The platform's default sign-in method: a sign-in binds an account only when its method is this one.
  int GetDefaultAuthMethod() const { return AuthMethod::LOGIN_GOOGLE; }
};
