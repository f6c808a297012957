#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Data/GameEnums.h"
#include "core/Utilities/Notification/Hashtable.h"
#include "core/Utilities/Notification/HubListener.h"

// The game's event hub: string subjects with no-argument and table listeners, and red-dot counts per badge channel
// with the last count of each. A post calls a snapshot of the listeners in registration order, so a listener
// removed during the post is still called and one added is first called by the next post; a listener that throws
// is logged and the rest still run. Main thread only.
class NotificationCenter {
 public:
  static NotificationCenter& Instance();

  void Add(std::string_view subject, UpdateDelegator listener);
  void Add(std::string_view subject, Delegator listener);
  // Takes out the last-registered equal listener; earlier duplicates stay.
  void Remove(std::string_view subject, const UpdateDelegator& listener);
  void Remove(std::string_view subject, const Delegator& listener);
  void Post(std::string_view subject);
  // No-argument listeners first, then the table listeners.
  void Post(std::string_view subject, const Hashtable& data);

  void AddBadge(BadgeType type, DelegatorBadge listener);
  void RemoveBadge(BadgeType type, const DelegatorBadge& listener);
  // Records the count as the channel's last count, also when no one listens, then calls the listeners.
  void PostBadge(BadgeType type, int count);
  // 0 for a channel never posted.
  int GetBadgeData(BadgeType type) const;
  // How many listeners of either form the subject has.
  int ListenerCount(std::string_view subject) const;

  // Member-function forms: Add(NT::UpdateResource, this, &UIResource::UpdateResource).
  template <class T, class C>
  void Add(std::string_view subject, T* owner, void (C::*handler)()) {
    Add(subject, UpdateDelegator(owner, handler));
  }
  template <class T, class C>
  void Add(std::string_view subject, T* owner, void (C::*handler)(const Hashtable&)) {
    Add(subject, Delegator(owner, handler));
  }
  template <class T, class C>
  void Remove(std::string_view subject, T* owner, void (C::*handler)()) {
    Remove(subject, UpdateDelegator(owner, handler));
  }
  template <class T, class C>
  void Remove(std::string_view subject, T* owner, void (C::*handler)(const Hashtable&)) {
    Remove(subject, Delegator(owner, handler));
  }
  template <class T, class C>
  void AddBadge(BadgeType type, T* owner, void (C::*handler)(int)) {
    AddBadge(type, DelegatorBadge(owner, handler));
  }
  template <class T, class C>
  void RemoveBadge(BadgeType type, T* owner, void (C::*handler)(int)) {
    RemoveBadge(type, DelegatorBadge(owner, handler));
  }

 private:
  std::map<std::string, std::vector<UpdateDelegator>, std::less<>> _delegateMap;
  std::map<std::string, std::vector<Delegator>, std::less<>> _maps;
  std::map<BadgeType, std::vector<DelegatorBadge>> _badges;
  std::map<BadgeType, int> _badgeData;
};
