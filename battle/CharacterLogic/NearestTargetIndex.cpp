#include "battle/CharacterLogic/NearestTargetIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

bool Before(float ax, std::uint32_t aOrder, float bx, std::uint32_t bOrder) {
  return ax < bx || (ax == bx && aOrder < bOrder);
}

}  // namespace

NearestTargetIndex& NearestTargetIndex::Of(const CharacterList& list) {
  static std::vector<std::unique_ptr<NearestTargetIndex>> indexes;
  // The lists of an engine that has ended are gone; their indexes go too.
  const engine::Engine* running = &engine::Engine::Current();
  std::erase_if(indexes, [running](const auto& index) { return index->builtFor && index->builtFor != running; });
  for (auto& index : indexes)
    if (index->list == &list) return *index;
  indexes.push_back(std::make_unique<NearestTargetIndex>());
  indexes.back()->list = &list;
  return *indexes.back();
}

bool NearestTargetIndex::IsCurrent(const CharacterList& l) const {
  return builtFor == &engine::Engine::Current() && frame == engine::Time::frameCount() && epoch == rosterEpoch &&
         size == l.size();
}

void NearestTargetIndex::Rebuild(const CharacterList& l) {
  builtFor = &engine::Engine::Current();
  frame = engine::Time::frameCount();
  epoch = rosterEpoch;
  size = l.size();
  entries.clear();
  slots.clear();
  ordered = false;
  for (std::uint32_t i = 0; i < l.size(); ++i) {
    const BaseCharacterController* object = l[i].Get();
    if (!object) continue;  // a destroyed object never comes back
    float x = object->transform()->position().x;
    if (std::isnan(x) || !slots.emplace(object, 0).second) return;
    entries.push_back({x, i, object});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return Before(a.x, a.order, b.x, b.order); });
  for (std::size_t slot = 0; slot < entries.size(); ++slot) slots[entries[slot].object] = slot;
  ordered = true;
}

BaseCharacterController* NearestTargetIndex::Search(float x, float detectRange, const CharacterList& l,
                                                    bool& isTargetInDetect) const {
  float best = std::numeric_limits<float>::max();
  std::uint32_t bestOrder = 0;
  BaseCharacterController* nearest = nullptr;
  auto consider = [&](const Entry& entry, float distance) {
    BaseCharacterController* candidate = l[entry.order].Get();
    if (!candidate || candidate->CurrentHp <= 0) return;
    if (distance < best || (nearest && distance == best && entry.order < bestOrder)) {
      best = distance;
      bestOrder = entry.order;
      nearest = candidate;
    }
  };
  // |dx| only grows walking away from x on either side, so each walk ends at the first entry farther than the
  // best so far; entries as far as the best are still looked at for the tie.
  if (!std::isnan(x)) {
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
  if (!index.ordered || !index.IsCurrent(ownList)) return;
  auto it = index.slots.find(&member);
  if (it == index.slots.end()) return;
  float x = member.transform()->position().x;
  if (std::isnan(x)) {
    index.ordered = false;
    return;
  }
  index.Move(it->second, x);
}

void NearestTargetIndex::Move(std::size_t slot, float x) {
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
  slots[entries[a].object] = a;
  slots[entries[b].object] = b;
}
