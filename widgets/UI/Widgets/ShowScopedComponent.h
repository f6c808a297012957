#pragma once
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"

// A component whose background work belongs to one showing of its object: the token of BeginShowing() is cancelled
// when the object is hidden or destroyed, so a new showing never runs beside an old one.
class ShowScopedComponent : public engine::Component {
 protected:
  engine::CancellationToken BeginShowing() {
    showing.Cancel();
    showing = engine::CancellationSource();
    return showing.Token();
  }
  void OnDisable() override { showing.Cancel(); }
  void OnDestroy() override { showing.Cancel(); }
  bool WantsUpdate() const override { return false; }

 private:
  engine::CancellationSource showing;
};
