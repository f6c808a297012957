#pragma once
#include <string>
#include <vector>

#include "engine/device/Listeners.h"

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// Screen sleep timeout values besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// What the device and the platform tell the game about the running application, and the display settings the
// game asks for. One per engine (an Engine service), so every engine, and so every test, starts from the defaults
// below; the host fills in the real values at start-up.
class Application {
 public:
  static Application& Current();

  std::string version;     // empty when the build reports none
  std::string identifier;  // package id, used for the store page link
  bool isEditor = false;
  bool supportsAppleSignIn = false;
  std::string persistentDataPath;  // set by the host (--data-dir); the settings store and saves live here
  NetworkReachability internetReachability = NetworkReachability::ViaLocalAreaNetwork;

  // Display settings: recorded, the headless host has nothing to apply them to.
  int targetFrameRate = -1;  // -1: the platform's default
  int vSyncCount = 1;
  int sleepTimeout = SleepTimeout::SystemSetting;
  int qualityLevel = 0;
  bool expensiveChangesApplied = true;  // as asked by the last SetQualityLevel
  bool backButtonLeavesApp = true;
  void SetQualityLevel(int level, bool applyExpensiveChanges = true);

  // Opening a link is the platform's job; the host and tests read what was asked for.
  void OpenURL(const std::string& url);
  const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

  // Lifecycle events, raised by the host (or a test) as the platform would.
  ListenerId AddPauseListener(std::function<void(bool paused)> fn) { return pauseListeners.Add(std::move(fn)); }
  ListenerId AddFocusListener(std::function<void(bool focused)> fn) { return focusListeners.Add(std::move(fn)); }
  ListenerId AddQuitListener(std::function<void()> fn) { return quitListeners.Add(std::move(fn)); }
  void RemovePauseListener(ListenerId id) { pauseListeners.Remove(id); }
  void RemoveFocusListener(ListenerId id) { focusListeners.Remove(id); }
  void RemoveQuitListener(ListenerId id) { quitListeners.Remove(id); }

  void RaisePause(bool paused);
  void RaiseFocus(bool focused);
  // The application is closing: quit listeners run once, later calls do nothing.
  void RaiseQuit();

  bool isPaused() const { return paused; }
  bool isFocused() const { return focused; }
  bool isQuitting() const { return quitting; }

  // The game asks to close; the host loop sees the request, raises quit and stops.
  void Quit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

 private:
  std::vector<std::string> openedUrls;
  ListenerList<bool> pauseListeners;
  ListenerList<bool> focusListeners;
  ListenerList<> quitListeners;
  bool paused = false;
  bool focused = true;
  bool quitting = false;
  bool quitRequested = false;
};

}  // namespace engine
