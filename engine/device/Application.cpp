/*
 * Records what the game asks for and the lifecycle state, which is updated before listeners run so
 * that they read the new value.
 */
#include "engine/device/Application.h"

#include "engine/core/Engine.h"

namespace engine {

Application& Application::Current() { return Engine::Current().Service<Application>(); }

void Application::SetQualityLevel(int level, bool applyExpensiveChanges) {
  qualityLevel = level;
  expensiveChangesApplied = applyExpensiveChanges;
}

void Application::OpenURL(const std::string& url) { openedUrls.push_back(url); }

void Application::RaisePause(bool value) {
  paused = value;
  pauseListeners.Raise(value);
}

void Application::RaiseFocus(bool value) {
  focused = value;
  focusListeners.Raise(value);
}

void Application::RaiseQuit() {
  if (quitting) return;
  // Set before raising, so a quit listener that calls RaiseQuit again gets an immediate return.
  quitting = true;
  quitListeners.Raise();
}

}  // namespace engine
