#pragma once
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/play/ScreenWidgets.h"

class HostSession;
class Toast;

// The game as text. Prints the top screen and its open popups (the layers' names, the resource counters, the fight
// while one is on, the covering layer's texts in place with the widgets a person can reach, numbered, with their
// labels and marks) and runs one command per line (see `help`). A command that cannot run prints why and changes
// nothing.
class PlayConsole {
 public:
  // Game seconds a tap takes, so what it opens has finished opening when the screen is printed again.
  static constexpr float kTapSeconds = 0.5f;
  // The longest wait one command takes: 30 days. Waits past a minute pass in coarse steps at home.
  static constexpr double kLongestWait = 30.0 * 24 * 3600;

  PlayConsole(HostSession& session, std::ostream& out);

  // Lets the start-up's last steps (the home screen's default page) settle, so the first command meets the screen
  // as printed.
  void Settle();
  void Print();
  // Runs one command line and prints the state after it; false once the game has quit.
  bool Run(const std::string& line);
  // The widgets Print numbers (from 1), as they are now.
  std::vector<ScreenWidget> Widgets() const;

 private:
  void Pass(double seconds);
  void ReportNewToasts();
  // The widget a command names (number or name), or null after printing why not.
  const ScreenWidget* Find(const std::vector<ScreenWidget>& widgets, const std::string& ref);
  bool Tap(const std::string& ref);
  bool Hold(const std::string& ref, const std::string& seconds);
  bool Type(const std::string& ref, const std::string& text);
  bool Wait(const std::string& seconds);
  bool Back();
  bool Focus(bool focused);
  bool OpenReminder(const std::string& id);
  void Quit();

  HostSession& session;
  std::ostream& out;
  std::set<const Toast*> shownToasts;  // toasts on screen at the last look
};
