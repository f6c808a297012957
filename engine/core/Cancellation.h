#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace engine {

// Raised into an awaiting task when its token is cancelled.
class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : std::runtime_error("operation canceled") {}
};

namespace detail {
struct CancelState {
  bool cancelled = false;
  std::uint64_t nextId = 1;
  std::map<std::uint64_t, std::function<void()>> callbacks;
};
}  // namespace detail

class CancellationToken {
 public:
  CancellationToken() = default;  // never cancelled
  explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state(std::move(s)) {}
  static CancellationToken None() { return {}; }
  bool IsCancellationRequested() const { return state && state->cancelled; }
  bool CanBeCanceled() const { return state != nullptr; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
  }
  // Runs fn when cancelled (at once if already cancelled). The returned id unregisters it; 0 means nothing was kept.
  std::uint64_t Register(std::function<void()> fn) const;
  void Unregister(std::uint64_t id) const;

 private:
  std::shared_ptr<detail::CancelState> state;
};

class CancellationSource {
 public:
  CancellationSource() : state(std::make_shared<detail::CancelState>()) {}
  CancellationToken Token() const { return CancellationToken(state); }
  bool IsCancellationRequested() const { return state->cancelled; }
  void Cancel();
  // A source cancelled when either token is.
  static CancellationSource CreateLinked(const CancellationToken& a, const CancellationToken& b);

 private:
  std::shared_ptr<detail::CancelState> state;
};

}  // namespace engine
