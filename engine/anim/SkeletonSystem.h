#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class SkeletonInstance;

// Per-engine clock of the skeletal figures (Engine::Current().Service<SkeletonSystem>()): in the Animation stage it
// advances every active and enabled figure in creation order. Figures register themselves when made and drop out
// when their component is destroyed.
class SkeletonSystem {
 public:
  SkeletonSystem();
  SkeletonSystem(const SkeletonSystem&) = delete;
  SkeletonSystem& operator=(const SkeletonSystem&) = delete;

  void Register(Component* owner, SkeletonInstance* figure);

 private:
  struct Entry {
    Handle<Component> owner;
    SkeletonInstance* figure;
  };
  void Tick();

  std::vector<Entry> figures;
};

}  // namespace engine
