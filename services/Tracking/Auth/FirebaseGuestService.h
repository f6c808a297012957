#pragma once
#include "core/Services/FirebaseSignInResult.h"
#include "engine/tasks/Task.h"

// Guest sign-in: the user the authentication service kept on the device, else a new anonymous user.
class FirebaseGuestService {
 public:
  // Never fails: a refusal gives 1100 + the service's error number, any other failure 1.
  engine::Task<FirebaseSignInResult> LoginGuest();
};
