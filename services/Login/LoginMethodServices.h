#pragma once
#include "core/Utilities/Singleton/Singleton.h"
#include "engine/tasks/Task.h"
#include "services/Login/LoginRecords.h"

// One sign-in service per method: each asks the backend facade and turns its result into the caller's answer.

// The method is ignored; the answer's method is the guest's (0).
class LoginGuestService {
 public:
  static LoginGuestService& Instance() { return Singleton::Of<LoginGuestService>(); }
  engine::Task<LoginOutbound> Login(int authMethod);
};

// Signs in (10) or links (11) a Google account, with the web client id of GameConfig.
class LoginGoogleService {
 public:
  static LoginGoogleService& Instance() { return Singleton::Of<LoginGoogleService>(); }
  engine::Task<LoginOutbound> Login(int authMethod);
};

// Signs in (20) or links (21) an Apple account.
class LoginAppleService {
 public:
  static LoginAppleService& Instance() { return Singleton::Of<LoginAppleService>(); }
  engine::Task<LoginOutbound> Login(int authMethod);
};
