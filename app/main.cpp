#include "engine/core/Engine.h"

int main() {
  engine::Engine engine;
  engine.StepFrames(60);
  return 0;
}
