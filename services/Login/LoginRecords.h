#pragma once
#include <string>

#include "core/Services/FirebaseSignInResult.h"

// A sign-in request: the method asked for (an AuthMethod value).
struct LoginInbound {
  int AuthMethod = 0;
};

// The answer to a sign-in request: ResultCode 0 on success (a LogicCode otherwise), with the signed-in user's id and
// name and the method that answered.
struct LoginOutbound {
  int ResultCode = 0;
  std::string PlayerId;
  std::string PlayerName;
  int AuthMethod = 0;

  LoginOutbound WithCode(int code) {
    ResultCode = code;
    return *this;
  }
  LoginOutbound& SetUser(const FirebaseSignInResult& result) {
    PlayerId = result.PlayerId;
    PlayerName = result.PlayerName;
    return *this;
  }
  // The answer of a provider's result for the method asked: its code, and its user when it succeeded.
  static LoginOutbound From(int authMethod, const FirebaseSignInResult& result) {
    LoginOutbound out;
    out.AuthMethod = authMethod;
    out.ResultCode = result.ResultCode;
    if (result.ResultCode == 0) out.SetUser(result);
    return out;
  }
};
