/*
 * Finds the nearest living opponent along x by searching outwards from the scanner's position in
 * entries sorted by x. Find picks the list's index, rebuilds it if it is out of date, and searches
 * it, or walks the list when no order could be made. Follow keeps a moving member in its sorted
 * place between rebuilds. The three tables must agree: entries holds the order, slotOfOrder leads
 * from list position to slot, and orderOf leads from object to list position.
 */
#include "battle/CharacterLogic/NearestTargetIndex.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

// List position breaks ties, so equal x values still have one definite order: (2.0, 3) comes
// before (2.0, 5). NaN would break this ordering, which is why it is kept out of the sort.
bool Before(float ax, std::uint32_t aOrder, float bx, std::uint32_t bOrder) {
  return ax < bx || (ax == bx && aOrder < bOrder);
}

// Objects by address (a total order over unrelated pointers), then list position.
bool ByAddress(const std::pair<const BaseCharacterController*, std::uint32_t>& a,
               const std::pair<const BaseCharacterController*, std::uint32_t>& b) {
  return std::less<const BaseCharacterController*>()(a.first, b.first) || (a.first == b.first && a.second < b.second);
}

}  // namespace

NearestTargetIndex& NearestTargetIndex::Of(const CharacterList& list) {
  // The pointers keep each index at a fixed address while the vector grows, so a returned
  // reference survives later additions.
  static std::vector<std::unique_ptr<NearestTargetIndex>> indexes;
  // The lists of an engine that has ended are gone; their indexes go too.
  const engine::Engine* running = &engine::Engine::Current();
  // An index not yet built has a null builtFor and is kept. The others must go with their engine,
  // since a new list could have the address of an old one.
  std::erase_if(indexes, [running](const auto& index) { return index->builtFor && index->builtFor != running; });
  for (auto& index : indexes)
    if (index->list == &list) return *index;
  indexes.push_back(std::make_unique<NearestTargetIndex>());
  indexes.back()->list = &list;
  return *indexes.back();
}

bool NearestTargetIndex::IsCurrent(const CharacterList& l) const {
  // The engine is compared as well as the frame, because another engine's frame count could be the
  // same number.
  return builtFor == &engine::Engine::Current() && frame == engine::Time::frameCount() && epoch == rosterEpoch &&
         size == l.size();
}

bool NearestTargetIndex::SameRoster(const CharacterList& l) const {
  if (!ordered || builtFor != &engine::Engine::Current() || size != l.size()) return false;
  // Checking the old entries alone would miss an object that now fills a place that was empty at
  // the last build; the count catches it.
  std::size_t listed = 0;
  for (const auto& entry : l)
    if (entry.Get()) ++listed;
  if (listed != entries.size()) return false;
  return std::all_of(entries.begin(), entries.end(),
                     [&l](const Entry& entry) { return l[entry.order].Get() == entry.object; });
}

void NearestTargetIndex::Rebuild(const CharacterList& l) {
  // With the same roster, orderOf and the list positions still hold, so only x and the slots are
  // renewed. If Reorder meets a NaN, the full build below runs and leaves the index unordered.
  if (SameRoster(l) && Reorder()) {
    frame = engine::Time::frameCount();
    epoch = rosterEpoch;
    return;
  }
  builtFor = &engine::Engine::Current();
  // The stamps are set before any early return, so a list that cannot be ordered counts as current
  // and is not rebuilt by every scan of the frame.
  frame = engine::Time::frameCount();
  epoch = rosterEpoch;
  size = l.size();
  entries.clear();
  orderOf.clear();
  ordered = false;
  for (std::uint32_t i = 0; i < l.size(); ++i) {
    const BaseCharacterController* object = l[i].Get();
    if (!object) continue;  // a destroyed object never comes back
    float x = object->transform()->position().x;
    if (std::isnan(x)) return;
    entries.push_back({x, i, object});
    orderOf.emplace_back(object, i);
  }
  std::sort(orderOf.begin(), orderOf.end(), ByAddress);
  auto sameObject = [](const auto& a, const auto& b) { return a.first == b.first; };
  // After the sort by address, an object listed twice has its copies side by side. Follow could
  // move only one of them, so such a list stays unordered.
  if (std::adjacent_find(orderOf.begin(), orderOf.end(), sameObject) != orderOf.end()) return;
  // Sized by the list, not by the entries, because it is indexed by list position and destroyed
  // objects leave gaps.
  slotOfOrder.assign(l.size(), 0);
  Sort();
  ordered = true;
}

bool NearestTargetIndex::Reorder() {
  for (Entry& entry : entries) {
    entry.x = entry.object->transform()->position().x;
    if (std::isnan(entry.x)) return false;
  }
  Sort();
  return true;
}

void NearestTargetIndex::Sort() {
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return Before(a.x, a.order, b.x, b.order); });
  // Every sort changes the slots, so the reverse table is rewritten here for Follow to use.
  for (std::uint32_t slot = 0; slot < entries.size(); ++slot) slotOfOrder[entries[slot].order] = slot;
}

BaseCharacterController* NearestTargetIndex::Search(float x, float detectRange, const CharacterList& l,
                                                    bool& isTargetInDetect) const {
  float best = std::numeric_limits<float>::max();
  std::uint32_t bestOrder = 0;
  BaseCharacterController* nearest = nullptr;
  auto consider = [&](const Entry& entry, float distance) {
    BaseCharacterController* candidate = l[entry.order].Get();
    // Dead entries do not lower the best distance, so the walk carries on past them to the living.
    if (!candidate || candidate->CurrentHp <= 0) return;
    // The position test is needed because the two walks meet entries in x order, not list order.
    if (distance < best || (nearest && distance == best && entry.order < bestOrder)) {
      best = distance;
      bestOrder = entry.order;
      nearest = candidate;
    }
  };
  // |dx| only grows walking away from x on either side, so each walk ends at the first entry farther than the
  // best so far; entries as far as the best are still looked at for the tie.
  if (!std::isnan(x)) {
    // For x = 5 and living entries at 2, 4, 6 and 9, the right walk takes 6 at distance 1 and
    // stops at 9. The left walk looks at 4, also at distance 1, which wins only if it is earlier
    // in the list, and stops at 2.
    auto split = std::lower_bound(entries.begin(), entries.end(), x, [](const Entry& e, float v) { return e.x < v; });
    for (auto it = split; it != entries.end(); ++it) {
      float distance = std::fabs(it->x - x);
      if (distance > best) break;
      consider(*it, distance);
    }
    for (auto it = split; it != entries.begin();) {
      --it;
      float distance = std::fabs(it->x - x);
      if (distance > best) break;
      consider(*it, distance);
    }
  }
  isTargetInDetect = nearest && detectRange >= best;
  return nearest;
}

BaseCharacterController* NearestTargetIndex::Find(const BaseCharacterController& self, float detectRange,
                                                  const CharacterList& list, bool& isTargetInDetect) {
  NearestTargetIndex& index = Of(list);
  if (!index.IsCurrent(list)) index.Rebuild(list);
  BaseCharacterController* found =
      index.ordered ? index.Search(self.transform()->position().x, detectRange, list, isTargetInDetect)
                    : self.FindNearestTarget(detectRange, list, isTargetInDetect);
  // The plain walk serves only for comparison; the answer returned is still the one found above.
  if (crossCheck) {
    bool walkedInDetect = false;
    BaseCharacterController* walked = self.FindNearestTarget(detectRange, list, walkedInDetect);
    ++crossChecks;
    if (walked != found || walkedInDetect != isTargetInDetect) ++crossCheckMismatches;
  }
  return found;
}

void NearestTargetIndex::Follow(const BaseCharacterController& member, const CharacterList& ownList) {
  NearestTargetIndex& index = Of(ownList);
  // An outdated index is left alone, since the next Find on that list rebuilds it from live
  // positions anyway.
  if (!index.ordered || !index.IsCurrent(ownList)) return;
  // Position 0 makes this the smallest pair for the address, so the search lands on the member's
  // own pair if it is listed.
  auto it =
      std::lower_bound(index.orderOf.begin(), index.orderOf.end(), std::pair(&member, std::uint32_t{0}), ByAddress);
  if (it == index.orderOf.end() || it->first != &member) return;
  float x = member.transform()->position().x;
  if (std::isnan(x)) {
    // An entry without a valid x has no place in the order; scans walk the list until a rebuild
    // succeeds.
    index.ordered = false;
    return;
  }
  index.Move(index.slotOfOrder[it->second], x);
}

void NearestTargetIndex::Move(std::size_t slot, float x) {
  // Only this entry can be out of place, so neighbour swaps restore the order without a full sort.
  // With x values 1, 3, 4, moving the first to 3.5 takes one swap and gives 3, 3.5, 4.
  entries[slot].x = x;
  while (slot > 0 && Before(x, entries[slot].order, entries[slot - 1].x, entries[slot - 1].order)) {
    Swap(slot, slot - 1);
    --slot;
  }
  while (slot + 1 < entries.size() && Before(entries[slot + 1].x, entries[slot + 1].order, x, entries[slot].order)) {
    Swap(slot, slot + 1);
    ++slot;
  }
}

void NearestTargetIndex::Swap(std::size_t a, std::size_t b) {
  std::swap(entries[a], entries[b]);
  // Both slots are rewritten with each swap; otherwise a later Follow would move the wrong entry.
  slotOfOrder[entries[a].order] = static_cast<std::uint32_t>(a);
  slotOfOrder[entries[b].order] = static_cast<std::uint32_t>(b);
}
