#pragma once
#include "core/Data/UserInfo.h"

// Takes a price from its balance and lets the counter show it. The balance is not checked: the buttons are.
inline void PayPrice(UserInfo& user, const ResourceData& price) {
  user.AddResource(price.resourceType, -price.value, true);
}
