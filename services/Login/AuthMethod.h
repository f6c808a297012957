#pragma once

// Sign-in methods.
struct AuthMethod {
  static constexpr int NOT_LOGIN = -2;
  static constexpr int LOGIN_AUTO = -1;  // the platform's default method, with guest fallback
  static constexpr int LOGIN_GUEST = 0;
  static constexpr int LOGIN_GOOGLE = 10;
  static constexpr int BINDING_GOOGLE = 11;
  static constexpr int LOGIN_APPLE = 20;
  static constexpr int BINDING_APPLE = 21;
  static constexpr int LOGIN_FACEBOOK = 30;
  static constexpr int BINDING_FACEBOOK = 31;
};

// Account states of the backend; nothing in the game reads them yet.
struct AuthState {
  static constexpr int ACTIVE = 0;
  static constexpr int BAN = 1;
};
