#pragma once
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIEvent.h"

// Plays a hero figure's entry animation each time the figure is shown, then its idle loop, and announces the end
// of the entry ("UpdateSpineHeroUI") so a reveal can be closed from then on.
class SpineHeroAnimation : public engine::Component {
 public:
  // Set by the figure's template.
  engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
  std::string animAppear;
  std::string animIdle;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdate() const override { return false; }

 private:
  void OnComplete(engine::TrackEntry& entry);

  engine::AnimationState* _listenedState = nullptr;
  engine::UIEvent<engine::TrackEntry&>::ListenerId _completeListener = 0;
};
