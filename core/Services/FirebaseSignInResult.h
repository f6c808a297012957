#pragma once
#include <string>

#include "sdk/backend/Auth.h"

// The backend's answer to a sign-in: ResultCode 0 on success, 1100 + the service's error number when it refused,
// 1 for any other failure; PlayerId is empty unless the sign-in succeeded.
struct FirebaseSignInResult {
  int ResultCode = 0;
  std::string PlayerId;
  std::string PlayerName;

  FirebaseSignInResult& WithCode(int code) {
    ResultCode = code;
    return *this;
  }
  FirebaseSignInResult& SetUser(const sdk::AuthUser& user) {
    PlayerId = user.UserId;
    PlayerName = user.DisplayName;
    return *this;
  }
};
