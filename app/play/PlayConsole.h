#pragma once
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/play/ScreenWidgets.h"

class HostSession;
class Toast;

// The game as text. Prints the top screen and its open popups (screen name, resource counters, the widgets a person
// can reach, numbered, with their labels and marks, the fight while one is on) and runs one command per line:
// a widget's number or name taps it, "hold N S", "type N TEXT", "wait S", "back", "save", "quit", "help".
// A command that cannot run prints why and changes nothing.
class PlayConsole {
 public:
  // Game seconds a tap takes, so what it opens has finished opening when the screen is printed again.
  static constexpr float kTapSeconds = 0.5f;

  PlayConsole(HostSession& session, std::ostream& out);

  void Print();
  // Runs one command line and prints the state after it; false once the game has quit.
  bool Run(const std::string& line);
  // The widgets Print numbers (from 1), as they are now.
  std::vector<ScreenWidget> Widgets() const;

 private:
  void Pass(float seconds);
  void ReportNewToasts();
  // The widget a command names (number or name), or null after printing why not.
  const ScreenWidget* Find(const std::vector<ScreenWidget>& widgets, const std::string& ref);
  bool Tap(const std::string& ref);
  bool Hold(const std::string& ref, const std::string& seconds);
  bool Type(const std::string& ref, const std::string& text);

  HostSession& session;
  std::ostream& out;
  std::set<const Toast*> shownToasts;  // toasts on screen at the last look
};
