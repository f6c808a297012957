#pragma once
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace engine::detail {

// Shared state of one tween or sequence. Handles (Tween, Sequence) and the manager share it, so a handle kept after
// the tween ended still answers IsActive() safely.
class TweenCore {
 public:
  enum class State { Waiting, Running, Completed, Killed };
  // Completion within this many seconds of the end counts as the end, so frames of 1/60 s add up to whole durations
  // despite float rounding.
  static constexpr double kEndTolerance = 1e-5;

  TweenCore();
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  virtual float Duration() const = 0;
  double Span() const { return delay + Duration(); }

  // Moves to `time` seconds after this tween was started (its delay included): starts it when the delay is over,
  // applies the eased state, runs on-update, and completes it at the end.
  void Goto(double time);
  void Advance(double dt);
  void Complete() { Goto(Span()); }
  virtual void Kill();
  // Runs fn once when the tween ends: with true when it completed, false when it was killed.
  void OnEnd(std::function<void(bool completed)> fn);

  bool IsActive() const { return state == State::Waiting || state == State::Running; }
  bool IsPlaying() const { return IsActive() && !paused; }

  Ease ease = kDefaultEase;
  float delay = 0;
  bool unscaled = false;
  bool paused = false;
  bool inSequence = false;  // driven by its sequence, not by the manager
  bool linked = false;
  Handle<GameObject> link;
  int bornFrame = 0;  // starts advancing on the frame after this one
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

 protected:
  // Called once when the delay is over, before the first Apply: tweens read their start values here.
  virtual void Begin() {}
  // Shows the state `local` seconds after the start; atEnd on the last call, where values must land exactly.
  virtual void Apply(double local, bool atEnd) = 0;

 private:
  void Finish(bool completed);

  State state = State::Waiting;
  double elapsed = 0;
  bool begun = false;
  std::vector<std::function<void(bool)>> endListeners;
};

// A tween of one property: begin reads the start value, apply writes the value for an eased progress in [0, 1]
// (exactly 1 at the end; out-back goes beyond 1 on the way).
class PropertyTween : public TweenCore {
 public:
  PropertyTween(float duration, std::function<void()> begin, std::function<void(float)> apply)
      : duration(duration > 0 ? duration : 0), begin(std::move(begin)), apply(std::move(apply)) {}
  float Duration() const override { return duration; }

 protected:
  void Begin() override {
    if (begin) begin();
  }
  void Apply(double local, bool atEnd) override;

 private:
  float duration;
  std::function<void()> begin;
  std::function<void(float)> apply;
};

// Registers a new core with the current engine's tween manager.
void Register(const std::shared_ptr<TweenCore>& core);

// a + (b - a) * t, landing exactly on b at t == 1.
inline float Lerp(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

}  // namespace engine::detail
