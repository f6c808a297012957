#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/FramePacer.h"
#include "app/HostOptions.h"
#include "engine/core/Engine.h"

class RootScene;

// The game as a phone runs it, headless: one engine, the data folder, assets and settings the options name, the
// scripted outside services, and the root scene that starts the loading screen on the first frame.
class HostSession {
 public:
  using UtcTime = std::chrono::system_clock::time_point;
  // How frames meet an outside request in flight. Paced: they keep to the wall clock, so a time-out on it is
  // measured in real seconds. Awaited: they hold until its answer is in, so the answer lands on the same frame
  // however long it took, and a seed replays a whole game frame by frame.
  enum class OutsideRequests { Paced, Awaited };

  // With a clock start, the device clock is simulated: it stands at that time and, once the home screen is reached,
  // moves with the game's frames, so long headless runs see days pass. Without one it is the system clock.
  explicit HostSession(const HostOptions& options, std::optional<UtcTime> clockStart = std::nullopt,
                       OutsideRequests requests = OutsideRequests::Paced);
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // One frame (of the default delta unless given), kept to the wall clock with --realtime or while an HTTP request is
  // in flight (or, awaiting requests, held until its answer is in).
  void Step(float dt = engine::Engine::kDefaultDelta);
  // Steps until the home screen shows (true) or the start-up fails (false, with its cause).
  bool StartUp(std::string& failure);
  // The player puts the phone away for `duration`, as between two days' sessions: the game goes to the background
  // (its reminders are scheduled, it saves), the device clock and the engine's real-time counter run on without
  // frames, as a phone's do, and the game comes back (reminders due meanwhile have been delivered; the day change
  // runs at the autosave's next ticks). With a simulated clock only.
  void Away(std::chrono::seconds duration);
  // The cause of a start-up that has failed (or cannot start: an unreadable settings file); empty while it runs or
  // after it succeeded.
  std::string StartupFailure() const;
  bool AtHome() const { return reachedHome; }
  // The application closes: the quit save runs. Returns the exit status: 0, or 3 after naming on the error output
  // each record and file the save could not write. Later calls return the same status.
  int Quit();
  // The records the quit save could not write; empty before Quit and after a whole save.
  const std::vector<std::string>& Unsaved() const { return unsaved; }
  // The application goes to the background (focus lost, then paused) or comes back to the front, as on a phone.
  void Focus(bool focused);
  bool Focused() const;

  engine::Engine& engine() { return host; }
  RootScene& root() { return *rootScene; }

 private:
  engine::Engine host;
  RootScene* rootScene = nullptr;
  bool simulatedClock = false;
  OutsideRequests requests;
  bool reachedHome = false;
  std::string settingsFailure;
  FramePacer pacer;
  std::optional<int> quitStatus;
  std::vector<std::string> unsaved;
};

// The device clock start of a reproducible run: the same for every run, so a seed replays a whole game.
HostSession::UtcTime FixedClockStart();
