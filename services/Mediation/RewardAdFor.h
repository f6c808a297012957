#pragma once
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "services/Mediation/AdsManager.h"

// A rewarded ad whose reward is an operation of a screen object; a reward that arrives after the object is gone
// is dropped. Failures do nothing: the control stays and can be tapped again.
template <class T>
void ShowRewardAdsFor(std::string_view placement, T* owner, void (T::*onSuccess)()) {
  engine::Handle<T> self(owner);
  AdsManager::Instance()->ShowRewardAds(std::string(placement),
                                        [self, onSuccess] {
                                          if (T* alive = self.Get()) (alive->*onSuccess)();
                                        },
                                        {});
}
