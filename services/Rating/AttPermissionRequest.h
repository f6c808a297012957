#pragma once
#include "engine/core/Component.h"

// Reserved for the tracking-permission request of platforms that ask for tracking consent; this build asks
// nothing.
class AttPermissionRequest : public engine::Component {
 protected:
  bool WantsUpdate() const override { return false; }
};
