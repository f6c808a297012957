/*
 * Keeps listener lists by subject and by badge channel, and runs them all through one dispatch
 * routine. Adding appends to a list, removing searches it from the back, and posting calls a copy
 * of it. Lists are created by the first add and stay in their map even when empty, which keeps the
 * list pointers used during a post valid while listeners add or remove others. Nothing is locked.
 */
#include "core/Utilities/Notification/NotificationCenter.h"

#include <algorithm>
#include <exception>

#include "core/Utilities/Singleton/Singleton.h"
#include "engine/core/Debug.h"

namespace {

// Gives null for an unknown key instead of inserting an empty list, so posting or removing never
// grows a map. With the std::less<> maps the search takes a string_view without building a
// std::string.
template <class Map, class Key>
auto* FindList(Map& map, const Key& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

template <class L>
void RemoveLast(std::vector<L>* list, const L& listener) {
  if (!list) return;
  auto it = std::find(list->rbegin(), list->rend(), listener);
  // A reverse iterator's base() is one past its element, hence the next(). In [A, B, A] the search
  // for A stops at index 2; next(it).base() points at index 2 and the list becomes [A, B].
  if (it != list->rend()) list->erase(std::next(it).base());
}

template <class L, class... A>
void Dispatch(std::vector<L>* list, const A&... args) {
  if (!list || list->empty()) return;
  // Listeners may add or remove during the call, which can reallocate *list; looping over the copy
  // keeps the iteration valid.
  const std::vector<L> snapshot = *list;
  for (const L& listener : snapshot) {
    // Checked right before each call, because an earlier listener of the same post may have
    // destroyed this owner.
    if (!listener.OwnerAlive()) continue;
    try {
      listener(args...);
    } catch (...) {
      engine::Debug::LogException(std::current_exception());
    }
  }
  // Listeners of destroyed owners can never run again; drop them so the lists do not grow.
  std::erase_if(*list, [](const L& l) { return !l.OwnerAlive(); });
}

}  // namespace

NotificationCenter& NotificationCenter::Instance() { return Singleton::Of<NotificationCenter>(); }

// Equal listeners are not merged: one added twice runs twice per post and needs two removals.
void NotificationCenter::Add(std::string_view subject, UpdateDelegator listener) {
  auto it = _delegateMap.find(subject);
  if (it == _delegateMap.end()) it = _delegateMap.emplace(std::string(subject), std::vector<UpdateDelegator>{}).first;
  it->second.push_back(std::move(listener));
}

void NotificationCenter::Add(std::string_view subject, Delegator listener) {
  auto it = _maps.find(subject);
  if (it == _maps.end()) it = _maps.emplace(std::string(subject), std::vector<Delegator>{}).first;
  it->second.push_back(std::move(listener));
}

void NotificationCenter::Remove(std::string_view subject, const UpdateDelegator& listener) {
  RemoveLast(FindList(_delegateMap, subject), listener);
}

void NotificationCenter::Remove(std::string_view subject, const Delegator& listener) {
  RemoveLast(FindList(_maps, subject), listener);
}

void NotificationCenter::Post(std::string_view subject) { Dispatch(FindList(_delegateMap, subject)); }

void NotificationCenter::Post(std::string_view subject, const Hashtable& data) {
  Dispatch(FindList(_delegateMap, subject));
  // This list is looked up and copied only after the no-argument listeners ran, so table listeners
  // they add or remove already count in this post.
  Dispatch(FindList(_maps, subject), data);
}

void NotificationCenter::AddBadge(BadgeType type, DelegatorBadge listener) {
  _badges[type].push_back(std::move(listener));
}

void NotificationCenter::RemoveBadge(BadgeType type, const DelegatorBadge& listener) {
  RemoveLast(FindList(_badges, type), listener);
}

void NotificationCenter::PostBadge(BadgeType type, int count) {
  // Stored before the dispatch, so a listener that calls GetBadgeData sees the new count.
  _badgeData[type] = count;
  Dispatch(FindList(_badges, type), count);
}

int NotificationCenter::GetBadgeData(BadgeType type) const {
  auto it = _badgeData.find(type);
  return it == _badgeData.end() ? 0 : it->second;
}

// Listeners of destroyed owners are counted until a post to their list drops them.
int NotificationCenter::ListenerCount(std::string_view subject) const {
  std::size_t count = 0;
  if (auto it = _delegateMap.find(subject); it != _delegateMap.end()) count += it->second.size();
  if (auto it = _maps.find(subject); it != _maps.end()) count += it->second.size();
  return static_cast<int>(count);
}
