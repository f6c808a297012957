#pragma once
#include <functional>

#include "core/Data/ResourceID.h"
#include "core/UI/RewardVisual/AnimatedVisual.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Handle.h"

// A coin or food drop of a battle: jumps out of the killed unit, then flies to the battle's coin or food panel.
class RewardResourceVisual : public AnimatedVisual {
 public:
  engine::Handle<engine::SpriteRenderer> _visualSpriteRenderer;
  float _jumpHeight = 3;
  float _jumpDuration = 1;
  float _offsetPosX = 0;  // far end of the sideways jump
  float _maxOffsetPosY = 2;
  float _minOffsetPosY = 1.5f;
  float _dynamicPosRange = 0.3f;
  engine::Handle<engine::TrailRenderer> _trailRenderer;
  engine::Vector3 _initialPosition;

  using AnimatedVisual::Init;
  void Init(engine::Vector2 spawnPosition, std::function<void()> onCollectResource, bool isDynamic,
            ResourceID resourceID);

 protected:
  void OnDisable() override;

 private:
  void FlyToPanel(ResourceID resourceID, std::function<void()> onCollectResource);
};
