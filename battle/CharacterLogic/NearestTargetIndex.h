#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/GameServices/GameServices.h"

class BaseCharacterController;
namespace engine {
class Engine;
}

// The per-frame scans ask each side list for the opponent nearest along x. Walking the whole list for every scan
// made a frame quadratic in the number of fighting objects; this index answers the same question from the list's
// objects sorted by x.
//
// It gives exactly what BaseCharacterController::FindNearestTarget gives at the moment of the scan (the nearest
// living entry by |dx|, ties to the earlier list entry, the detect flag), because its x values are current then:
// - it is rebuilt from the live objects at the first scan of each frame and whenever the list's size or its
//   roster (an object handed out or placed, see RosterChanged) changed since;
// - during the frame's update loop an object moves only itself, in its own step, before its scan; each scan
//   first lets its own side's index follow the scanning object (Follow);
// - hit points and destroyed objects are read live for every entry the search looks at.
// Lists it cannot order (an object listed twice, an x that is not a number) are walked as before.
class NearestTargetIndex {
 public:
  // self.FindNearestTarget(detectRange, list, isTargetInDetect), found through the index.
  static BaseCharacterController* Find(const BaseCharacterController& self, float detectRange,
                                       const CharacterList& list, bool& isTargetInDetect);
  // Brings the entry of `member` in the index of its own side list up to where it stands now.
  static void Follow(const BaseCharacterController& member, const CharacterList& ownList);
  // Called when a fighting object starts a life or is placed: the lists may hold it at a new place.
  static void RosterChanged() { ++rosterEpoch; }

  // Tests: every Find also walks the list and counts the answers that differ.
  static void SetCrossCheck(bool on) { crossCheck = on; }
  static int CrossChecks() { return crossChecks; }
  static int CrossCheckMismatches() { return crossCheckMismatches; }

 private:
  struct Entry {
    float x;
    std::uint32_t order;  // position in the list: the earlier entry wins a tie
    const BaseCharacterController* object;
  };

  static NearestTargetIndex& Of(const CharacterList& list);
  bool IsCurrent(const CharacterList& list) const;
  // Builds the index from the list; when the list holds the same objects at the same places as at the last build,
  // only their x values are read again and the entries re-sorted.
  void Rebuild(const CharacterList& list);
  bool SameRoster(const CharacterList& list) const;
  bool Reorder();  // false when an x is not a number
  void Sort();
  BaseCharacterController* Search(float x, float detectRange, const CharacterList& list, bool& isTargetInDetect) const;
  // Sets the x of one entry and moves it to its place in the order.
  void Move(std::size_t slot, float x);
  void Swap(std::size_t a, std::size_t b);

  const CharacterList* list = nullptr;
  const engine::Engine* builtFor = nullptr;  // the engine whose frame it was built in
  int frame = -1;
  std::uint64_t epoch = 0;
  std::size_t size = 0;
  bool ordered = false;
  std::vector<Entry> entries;              // by x, then order
  std::vector<std::uint32_t> slotOfOrder;  // list position -> its entry's slot
  // Each listed object with its list position, by address: Follow finds the scanning object here.
  std::vector<std::pair<const BaseCharacterController*, std::uint32_t>> orderOf;

  static inline std::uint64_t rosterEpoch = 1;
  static inline bool crossCheck = false;
  static inline int crossChecks = 0;
  static inline int crossCheckMismatches = 0;
};
