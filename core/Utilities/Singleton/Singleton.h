#pragma once
#include "engine/core/Engine.h"

// Plain singletons: one instance of T per running engine, made by T's default constructor on first use and kept
// until the engine ends. A run of the game is one engine, so this is one instance per run; tests get a fresh one
// with each engine. Without a running engine a process-wide instance is used.
struct Singleton {
  template <class T>
  static T& Of() {
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().Service<T>();
    static T fallback;
    return fallback;
  }
};
