// Starts the engine, places one object with a component and steps one frame.
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
class Counter : public engine::Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};
}  // namespace

int main() {
  engine::Engine engine;
  auto* counter = engine::GameObject::Create("counter")->AddComponent<Counter>();
  engine.Step();
  std::printf("frames stepped: %d\n", counter->updates);
  return counter->updates == 1 ? 0 : 1;
}
