#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

// A timeline of tweens and callbacks. Append places an entry after everything so far, Join at the start of the last
// entry (so the two run together), AppendInterval adds a pause, AppendCallback a call at the current end. A tween
// put into a sequence is driven by it (on the sequence's clock: its own delay counts, its time setting does not).
// The sequence completes after its last entry; an empty one completes on its first frame. Eases do not apply to a
// sequence as a whole. Complete() runs every remaining entry in order, their callbacks included.
class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);

 private:
  detail::SequenceCore* Timeline() const;
};

}  // namespace engine
