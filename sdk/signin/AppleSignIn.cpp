/*
 * Queues sign-ins and answers them from Update, full and quick ones alike. The outcome and account
 * are read when the answer is given, not when it was asked for.
 */
#include "sdk/signin/AppleSignIn.h"

#include "sdk/backend/IdToken.h"

namespace sdk {

void SimAppleSignIn::LoginWithAppleId(const std::string& nonce, Success success, Failure failure) {
  nonces.push_back(nonce);
  pending.push_back({nonce, std::move(success), std::move(failure), answerAfterUpdates});
}

void SimAppleSignIn::QuickLogin(const std::string& nonce, Success success, Failure failure) {
  LoginWithAppleId(nonce, std::move(success), std::move(failure));
}

void SimAppleSignIn::Update() {
  ++updates;
  // Due requests leave the queue before any callback runs, because a callback may start another
  // sign-in and so change the queue. A count of 2 answers at the second Update; 0 and 1 both
  // answer at the first.
  std::vector<Pending> due;
  for (auto it = pending.begin(); it != pending.end();)
    if (--it->updatesLeft <= 0) {
      due.push_back(std::move(*it));
      it = pending.erase(it);
    } else {
      ++it;
    }
  for (Pending& p : due) {
    if (outcome == Outcome::Error) {
      p.failure({1001, "The user canceled the sign-in."});
      continue;
    }
    if (outcome == Outcome::OtherCredential) {
      // A plain base object, so a cast to AppleIdCredential yields null.
      p.success(std::make_shared<const AppleCredential>());
      continue;
    }
    auto credential = std::make_shared<AppleIdCredential>();
    credential->User = accountId;
    credential->IdentityToken =
        engine::crypto::ToBytes(IdTokenClaims{"apple.com", accountId, accountName, p.nonce}.Encode());
    credential->AuthorizationCode = engine::crypto::ToBytes("sim-apple-authorization-code");
    p.success(std::move(credential));
  }
}

}  // namespace sdk
