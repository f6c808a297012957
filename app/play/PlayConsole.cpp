/*
 * Turns a typed line into an action on the running game and prints the screen that results. `Run`
 * splits the line and picks a handler; one that names a widget looks it up in a fresh reading of
 * the screen, acts on it, then lets game time pass so the effect can play out. Handlers return
 * true when the screen is to be printed again, and false when their own message is the whole
 * answer. Time moves through `session.Step` in `Settle` and `Pass`, with a look for new toasts
 * after each step. Widget numbers are positions in the latest reading, so they hold only until the
 * screen changes.
 */
#include "app/play/PlayConsole.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/HostSession.h"
#include "app/play/BattleText.h"
#include "app/play/CommandReader.h"
#include "app/play/ScreenTaps.h"
#include "battle/GameServices/GameServices.h"
#include "core/Data/DataPersistenceManager.h"
#include "core/Data/Player.h"
#include "core/Scenes/RootScene.h"
#include "core/UI/Toast/ToastManager.h"
#include "engine/core/Engine.h"
#include "engine/io/HttpClient.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "sdk/Sdk.h"
#include "sdk/notifications/LocalNotifications.h"
#include "sdk/store/PurchaseSheet.h"

namespace {

// The 2592000 here repeats `kLongestWait` by hand, as the 30 days do here and in `Wait`'s message:
// change them together.
constexpr const char* kHelp =
    "commands:\n"
    "  N or NAME        tap widget N (or the widget of that name)\n"
    "  hold N S         press a hold-to-repeat widget for S game seconds\n"
    "  type N TEXT      fill an input field\n"
    "  wait S           S game seconds pass (at most 2592000, 30 days)\n"
    "  back             the device back key (it also cancels the store's purchase sheet)\n"
    "  pause, resume    the game loses or regains focus (its reminders are scheduled, or cleared)\n"
    "  open-reminder N  open the game from the delivered reminder N\n"
    "  save             save now\n"
    "  quit             close the game (its quit save runs)\n"
    "  help             this list\n";

// Waits longer than this pass at home in steps of kCoarseStep seconds: a week is one command.
constexpr double kFineSeconds = 60;
constexpr float kCoarseStep = 10;

std::string Counters() {
  std::ostringstream out;
  auto& user = Player::CurrentUser();
  for (auto& [id, name] : engine::EnumNames<ResourceID>::values) {
    std::int64_t balance = user.GetResource(id);
    // Coin and Gem show even at zero; other resources appear once their balance is not zero.
    if (balance != 0 || id == ResourceID::Coin || id == ResourceID::Gem)
      out << (out.tellp() > 0 ? "  " : "") << name << " " << balance;
  }
  return out.str();
}

// One widget as `Print` shows it, for example `  3 BuyButton "buy [coin]400" (affordable)`. The
// extra space before numbers under 10 keeps the names aligned up to 99.
std::string Line(int number, const ScreenWidget& w) {
  std::ostringstream out;
  out << (number < 10 ? "  " : " ") << number << " " << w.name;
  if (!w.label.empty()) out << " \"" << w.label << "\"";
  if (w.kind == ScreenWidget::Kind::Toggle) out << (w.on ? " (on)" : " (off)");
  if (w.kind == ScreenWidget::Kind::Input) out << " (input)";
  if (!w.mark.empty()) out << " (" << w.mark << ")";
  if (w.holdable) out << " (hold)";
  if (!w.interactable) out << " (disabled)";
  // A red dot without a number is 0 and prints "(!)", a counted one prints its count, and a
  // negative value means no dot.
  if (w.redDot == 0) out << " (!)";
  if (w.redDot > 0) out << " (!" << w.redDot << ")";
  return out.str();
}

// Seconds as typed: a finite number, 0 or more. The range is the caller's.
bool ParseSeconds(const std::string& text, double& seconds) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text must be the number: "5s" stops early and fails, "1e3" passes as 1000.
  // `from_chars` also reads "inf" and "nan", which the finite test turns away.
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(seconds) && seconds >= 0;
}

// Null when the installed notification service is not the simulated one; callers check before
// using it.
sdk::SimLocalNotifications* Reminders() {
  return dynamic_cast<sdk::SimLocalNotifications*>(&sdk::Sdk::Current().Get<sdk::ILocalNotifications>());
}

}  // namespace

// Both references are kept, so the session and the stream must outlive the console.
PlayConsole::PlayConsole(HostSession& session, std::ostream& out) : session(session), out(out) {}

std::vector<ScreenWidget> PlayConsole::Widgets() const {
  // Read and labelled the same way as in `Print`, so a number the player saw finds the same widget
  // while the screen stays as it was.
  auto widgets = ReadShownScreen(session.root()).view.widgets;
  LabelBattleWidgets(widgets);
  return widgets;
}

void PlayConsole::Settle() {
  // Settled: the same widgets for half a second; a start-up still moving after ten is printed as it is.
  constexpr int kStillFrames = 30, kMostFrames = 600;
  std::vector<std::string> last;
  for (int frame = 0, still = 0; frame < kMostFrames && still < kStillFrames; ++frame) {
    std::vector<std::string> now;
    for (const ScreenWidget& w : Widgets()) now.push_back(w.name + "\n" + w.label);
    // Any change of a name, label or order starts the count again, so 30 equal readings in a row
    // are needed.
    still = now == last ? still + 1 : 0;
    last = std::move(now);
    session.Step();
    ReportNewToasts();
  }
}

void PlayConsole::Print() {
  ShownScreen shown = ReadShownScreen(session.root());
  LabelBattleWidgets(shown.view.widgets);
  out << "==";
  for (std::size_t i = 0; i < shown.layers.size(); ++i) out << (i == 0 ? " " : " > ") << shown.layers[i];
  out << " ==\n" << Counters() << "\n" << BattleText();
  for (const ScreenLine& line : shown.view.lines) {
    // A line either carries plain text (index below 0) or points at a widget by its index from 0,
    // shown to the player from 1.
    if (line.widget < 0)
      out << "    " << line.texts << "\n";
    else
      out << Line(line.widget + 1, shown.view.widgets[static_cast<std::size_t>(line.widget)]) << "\n";
  }
  out.flush();
}

void PlayConsole::ReportNewToasts() {
  std::set<const Toast*> now;
  auto* manager = component_singleton::Stored<ToastManager>().Get();
  if (manager) {
    std::vector<engine::GameObject*> places{manager->gameObject()};
    for (auto* anchor :
         {&manager->_rewardPosition, &manager->_textPosition, &manager->_wavePosition, &manager->_mapPosition})
      if (*anchor) places.push_back((*anchor)->gameObject());
    for (engine::GameObject* place : places)
      for (Toast* toast : place->GetComponentsInChildren<Toast>()) {
        // Toasts are told apart by address. The insert skips one already met in this look, as one
        // place may lie under another; `shownToasts` skips those seen in the look before.
        if (!now.insert(toast).second || shownToasts.count(toast)) continue;
        std::string text = toast->_displayText ? PlainText(toast->_displayText->text) : "";
        if (toast->_displayNumberText && !toast->_displayNumberText->text.empty())
          text += " " + PlainText(toast->_displayNumberText->text);
        out << "toast: " << text << "\n";
      }
  }
  // Replaced, not added to: a toast that has left the screen is forgotten and is announced again
  // if it comes back.
  shownToasts = std::move(now);
}

void PlayConsole::Pass(double seconds) {
  const float dt = engine::Engine::kDefaultDelta;
  // The small cut absorbs rounding. A wait of three frames starts at 2.999 frames and ends after
  // exactly three steps, where a tiny remainder could otherwise cost a fourth. A wait of 0 runs no
  // step.
  double left = seconds - 1e-3 * dt;
  while (left > 0) {
    // A fight, an outside request or the wait's last minute runs frame by frame; the rest of a long wait in coarse
    // steps, so a week is one command (the per-second autosave then runs once a step).
    const bool fine = left <= kFineSeconds || GameServices::Instance().gameState() != GameState::Lobby ||
                      engine::HttpClient::InFlight() > 0;
    // The last coarse step is cut to end one frame inside the final minute. From 75 seconds, the
    // steps are 10, then 5 plus a frame, leaving just under 60 to run frame by frame. The choice
    // is made anew each step, so a fight that starts midway slows the wait down at once.
    const float step = fine ? dt : static_cast<float>(std::min<double>(kCoarseStep, left - kFineSeconds + dt));
    session.Step(step);
    ReportNewToasts();
    left -= step;
  }
}

// The result points into `widgets`, so the caller must keep that vector alive while using it.
const ScreenWidget* PlayConsole::Find(const std::vector<ScreenWidget>& widgets, const std::string& ref) {
  int number = 0;
  auto [end, ec] = std::from_chars(ref.data(), ref.data() + ref.size(), number);
  // A reference that is entirely a number is a position and is not tried as a name; "3x" is looked
  // up as a name. Where several widgets share a name, the first in the list is taken.
  if (ec == std::errc() && end == ref.data() + ref.size()) {
    if (number >= 1 && number <= static_cast<int>(widgets.size()))
      return &widgets[static_cast<std::size_t>(number - 1)];
    out << "no widget " << Escaped(ref) << " on this screen\n";
    return nullptr;
  }
  for (auto& w : widgets)
    if (w.name == ref) return &w;
  out << "no widget named " << Escaped(ref) << " on this screen\n";
  return nullptr;
}

bool PlayConsole::Tap(const std::string& ref) {
  auto widgets = Widgets();
  const ScreenWidget* w = Find(widgets, ref);
  if (!w) return false;
  if (!w->interactable) {
    out << w->name << " is disabled\n";
    return false;
  }
  if (!TapWidget(*w)) {
    out << w->name << " is not tapped: use type or hold\n";
    return false;
  }
  Pass(kTapSeconds);
  return true;
}

bool PlayConsole::Hold(const std::string& ref, const std::string& secondsText) {
  double seconds = 0;
  if (!ParseSeconds(secondsText, seconds) || seconds > kLongestWait) {
    // Cast to an integer because a stream would print the double as 2.592e+06.
    out << "hold needs a widget and a number of seconds (at most " << static_cast<long long>(kLongestWait) << ")\n";
    return false;
  }
  auto widgets = Widgets();
  const ScreenWidget* w = Find(widgets, ref);
  if (!w) return false;
  if (!w->holdable || !w->interactable) {
    out << w->name << (w->holdable ? " is disabled\n" : " cannot be held\n");
    return false;
  }
  engine::Handle<engine::GameObject> go = w->object;
  engine::EventSystem::current().PointerDown(go.Get());
  Pass(seconds);
  // The game runs while the widget is held and may destroy it, so the release goes through a
  // handle that is tested first.
  if (go) engine::EventSystem::current().PointerUp(go.Get());
  Pass(kTapSeconds);
  return true;
}

bool PlayConsole::Type(const std::string& ref, const std::string& text) {
  auto widgets = Widgets();
  const ScreenWidget* w = Find(widgets, ref);
  if (!w) return false;
  if (w->kind != ScreenWidget::Kind::Input || !w->interactable) {
    out << w->name << (w->kind == ScreenWidget::Kind::Input ? " is disabled\n" : " is not an input field\n");
    return false;
  }
  // Replaces the field's whole text; `type N` with nothing after it empties the field.
  w->object->GetComponent<engine::InputField>()->text = text;
  Pass(kTapSeconds);
  return true;
}

bool PlayConsole::Wait(const std::string& secondsText) {
  double seconds = 0;
  if (!ParseSeconds(secondsText, seconds)) {
    out << "wait needs a number of seconds\n";
    return false;
  }
  if (seconds > kLongestWait) {
    out << "wait takes at most " << static_cast<long long>(kLongestWait) << " seconds (30 days)\n";
    return false;
  }
  Pass(seconds);
  return true;
}

bool PlayConsole::Back() {
  // The back key dismisses the store's sheet, as a phone's does, before the game sees it; the other overlays
  // (the forced-update panel, the loading overlay, the debug panel) hold it, so nothing under them can be reached.
  const auto overlays = ShownOverlays();
  // Overlays come in drawing order, so the last one is on top and takes the key.
  if (overlays.empty()) {
    session.root().HandleBackKey();
  } else if (auto* sheet = overlays.back()->GetComponent<sdk::PurchaseSheet>()) {
    sheet->Choose(sdk::PurchaseSheet::Answer::Cancel);
  } else {
    out << "the back key does nothing under " << overlays.back()->name << "\n";
    return false;
  }
  Pass(kTapSeconds);
  return true;
}

bool PlayConsole::Focus(bool focused) {
  if (session.Focused() == focused) {
    out << (focused ? "the game is in front already\n" : "the game is paused already\n");
    return false;
  }
  session.Focus(focused);
  Pass(kTapSeconds);
  // A pause returns false although it worked: the reminders listed below are its answer, in place
  // of the screen.
  if (focused) return true;
  out << "the game is paused (resume brings it back)\n";
  if (auto* reminders = Reminders())
    for (const auto& [id, r] : reminders->Notifications())
      out << "reminder " << id << ": \"" << r.Notification.Title << "\" " << r.Notification.Text << " ("
          << (reminders->CheckScheduledNotificationStatus(id) == sdk::NotificationStatus::Delivered ? "delivered"
                                                                                                    : "scheduled")
          << ")\n";
  return false;
}

bool PlayConsole::OpenReminder(const std::string& idText) {
  int id = 0;
  auto [end, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
  auto* reminders = Reminders();
  if (ec != std::errc() || end != idText.data() + idText.size() || !reminders) {
    out << "open-reminder needs the number of a reminder\n";
    return false;
  }
  if (reminders->CheckScheduledNotificationStatus(id) != sdk::NotificationStatus::Delivered) {
    out << "reminder " << idText << " has not been delivered\n";
    return false;
  }
  if (session.Focused()) {
    out << "the game is in front: pause it first, as a reminder is opened from outside the game\n";
    return false;
  }
  // Opened before the focus returns, because regaining it clears the reminders.
  reminders->OpenFrom(id);
  session.Focus(true);
  Pass(kTapSeconds);
  return true;
}

void PlayConsole::Quit() {
  session.Quit();
  // Read after `Quit`, which makes the last save. `RunPlay` calls `session.Quit` again for the
  // exit status, so the session has to accept a second call.
  const std::vector<std::string>& unsaved = session.Unsaved();
  if (unsaved.empty()) {
    out << "the game quit (saved)\n";
    return;
  }
  out << "the game quit, but its last save failed; not saved:";
  for (const std::string& record : unsaved) out << " " << record;
  out << "\n";
}

bool PlayConsole::Run(const std::string& line) {
  std::istringstream in(line);
  std::string command, first;
  in >> command;
  // Blank lines and lines starting with # do nothing, so a script can hold remarks.
  if (command.empty() || command[0] == '#') return true;
  in >> first;
  std::string rest;
  // Leading spaces are dropped and the rest is kept as typed, so text for `type` may contain
  // spaces.
  std::getline(in >> std::ws, rest);
  bool changed = false;
  if (command == "quit") {
    Quit();
    return false;
  } else if (command == "help") {
    out << kHelp;
    return true;
  } else if (command == "wait") {
    // Extra words make the wait invalid: "wait 5 5" reaches `Wait` as an empty text and is
    // refused.
    if (!rest.empty()) first.clear();
    changed = Wait(first);
  } else if (command == "back" && first.empty()) {
    changed = Back();
  } else if ((command == "pause" || command == "resume") && first.empty()) {
    changed = Focus(command == "resume");
  } else if (command == "open-reminder" && rest.empty()) {
    changed = OpenReminder(first);
  } else if (command == "save" && first.empty()) {
    try {
      DataPersistenceManager::Instance()->ForceSaveGameData();
      out << "saved\n";
    } catch (const std::exception& e) {
      out << "save failed: " << e.what() << "\n";
    }
    return true;
  } else if (command == "hold") {
    changed = Hold(first, rest);
  } else if (command == "type") {
    changed = Type(first, rest);
  } else if (first.empty()) {
    // A lone word that matched no command is a tap. A widget whose name is a command word or
    // contains a space can therefore be tapped only by number.
    changed = Tap(command);
  } else {
    out << "unknown command: " << Escaped(line) << " (help lists the commands)\n";
  }
  if (changed) Print();
  return true;
}
