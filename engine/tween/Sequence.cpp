/*
 * Implements a sequence as a tween core that holds a list of timed entries and moves them by its
 * own clock. The builder methods work out a start time from the current end or the last start and
 * add an entry; on each step Goto calls Apply, which hands local time to the child tweens and
 * fires the callbacks that are due.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {
namespace detail {

class SequenceCore : public TweenCore {
 public:
  struct Entry {
    double start = 0;
    double length = 0;  // intervals only; a tween's length is its own span
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    bool fired = false;
  };

  // Worked out anew on each call, so entries added by a callback lengthen the running sequence. A
  // tween starting at 1 with delay 0.5 and duration 2 puts the end at 3.5.
  float Duration() const override {
    double end = 0;
    for (const Entry& e : entries) end = std::max(end, e.start + (e.tween ? e.tween->Span() : e.length));
    return static_cast<float>(end);
  }

  void AddTween(double start, const std::shared_ptr<TweenCore>& tween) {
    // A tween has one driver at most, so one that is already in a sequence is ignored. Adding the
    // sequence to itself would make Duration recurse without end.
    if (!IsActive() || !tween || !tween->IsActive() || tween->inSequence || tween.get() == this) return;
    tween->inSequence = true;
    Entry e;
    e.start = start;
    e.tween = tween;
    entries.push_back(std::move(e));
  }
  void AddInterval(double start, double length) {
    if (!IsActive()) return;
    Entry e;
    e.start = start;
    e.length = length;
    entries.push_back(std::move(e));
  }
  void AddCallback(double start, std::function<void()> fn) {
    if (!IsActive()) return;
    Entry e;
    e.start = start;
    e.callback = std::move(fn);
    entries.push_back(std::move(e));
  }
  double End() const { return Duration(); }
  double LastStart() const { return entries.empty() ? 0 : entries.back().start; }

  // The manager does not drive the children, so they must be killed here or they would stay active
  // with nothing to end them.
  void Kill() override {
    if (!IsActive()) return;
    for (const Entry& e : entries)
      if (e.tween) e.tween->Kill();
    TweenCore::Kill();
  }

 protected:
  void Apply(double local, bool atEnd) override {
    // Entries stand in start order; a callback may append more or stop the sequence, so re-read every round.
    for (std::size_t i = 0; i < entries.size(); ++i) {
      double start = entries[i].start;
      if (!atEnd && local < start - kEndTolerance) break;
      if (auto tween = entries[i].tween) {
        // Children that have ended ignore Goto, so passing them again on each step does no harm.
        tween->Goto(atEnd ? tween->Span() : local - start);
      } else if (entries[i].callback && !entries[i].fired) {
        // Marked before the call, so a callback that completes this sequence does not fire itself
        // again. The function is copied because appending inside it may reallocate the entries.
        entries[i].fired = true;
        auto fn = entries[i].callback;
        fn();
      }
      if (!IsActive()) return;
    }
  }

 private:
  std::vector<Entry> entries;
};

}  // namespace detail

Sequence Sequence::Create() {
  auto core = std::make_shared<detail::SequenceCore>();
  detail::Register(core);
  Sequence s;
  s.core = core;
  return s;
}

// Create fills the core with a SequenceCore, which is what makes the cast valid; an empty handle
// gives null and the builders do nothing.
detail::SequenceCore* Sequence::Timeline() const { return static_cast<detail::SequenceCore*>(core.get()); }

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* t = Timeline()) t->AddTween(t->End(), tween.Core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto* t = Timeline()) t->AddTween(t->LastStart(), tween.Core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* t = Timeline()) t->AddInterval(t->End(), std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto* t = Timeline()) t->AddCallback(t->End(), std::move(fn));
  return *this;
}

}  // namespace engine
