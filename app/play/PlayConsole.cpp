#include "app/play/PlayConsole.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/HostSession.h"
#include "app/play/BattleText.h"
#include "app/play/ScreenTaps.h"
#include "core/Data/DataPersistenceManager.h"
#include "core/Data/Player.h"
#include "core/Scenes/RootScene.h"
#include "core/UI/Toast/ToastManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace {

constexpr const char* kHelp =
    "commands: N or NAME (tap that widget), hold N S (press it for S seconds), type N TEXT (fill an input field),\n"
    "          wait S (S game seconds pass), back (the device back key), save, quit, help\n";

std::string Counters() {
  std::ostringstream out;
  auto& user = Player::CurrentUser();
  for (auto& [id, name] : engine::EnumNames<ResourceID>::values) {
    std::int64_t balance = user.GetResource(id);
    if (balance != 0 || id == ResourceID::Coin || id == ResourceID::Gem)
      out << (out.tellp() > 0 ? "  " : "") << name << " " << balance;
  }
  return out.str();
}

std::string Line(int number, const ScreenWidget& w) {
  std::ostringstream out;
  out << (number < 10 ? "  " : " ") << number << " " << w.name;
  if (!w.label.empty()) out << " \"" << w.label << "\"";
  if (w.kind == ScreenWidget::Kind::Toggle) out << (w.on ? " (on)" : " (off)");
  if (w.kind == ScreenWidget::Kind::Input) out << " (input)";
  if (w.holdable) out << " (hold)";
  if (!w.interactable) out << " (disabled)";
  if (w.redDot == 0) out << " (!)";
  if (w.redDot > 0) out << " (!" << w.redDot << ")";
  return out.str();
}

bool ParseSeconds(const std::string& text, float& seconds) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(seconds) && seconds >= 0 &&
         seconds <= 24 * 3600;
}

}  // namespace

PlayConsole::PlayConsole(HostSession& session, std::ostream& out) : session(session), out(out) {}

std::vector<ScreenWidget> PlayConsole::Widgets() const { return ReachableWidgets(session.root()); }

void PlayConsole::Print() {
  RootScene& root = session.root();
  out << "== " << root.CurrentScreenName();
  for (auto& popup : root.OpenPopups()) out << " > " << popup.name;
  out << " ==\n" << Counters() << "\n" << BattleText();
  auto widgets = Widgets();
  for (std::size_t i = 0; i < widgets.size(); ++i) out << Line(static_cast<int>(i + 1), widgets[i]) << "\n";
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
        if (!now.insert(toast).second || shownToasts.count(toast)) continue;
        std::string text = toast->_displayText ? PlainText(toast->_displayText->text) : "";
        if (toast->_displayNumberText && !toast->_displayNumberText->text.empty())
          text += " " + PlainText(toast->_displayNumberText->text);
        out << "toast: " << text << "\n";
      }
  }
  shownToasts = std::move(now);
}

void PlayConsole::Pass(float seconds) {
  const int frames = static_cast<int>(std::ceil(seconds / engine::Engine::kDefaultDelta - 1e-3f));
  for (int i = 0; i < frames; ++i) {
    session.Step();
    ReportNewToasts();
  }
}

const ScreenWidget* PlayConsole::Find(const std::vector<ScreenWidget>& widgets, const std::string& ref) {
  int number = 0;
  auto [end, ec] = std::from_chars(ref.data(), ref.data() + ref.size(), number);
  if (ec == std::errc() && end == ref.data() + ref.size()) {
    if (number >= 1 && number <= static_cast<int>(widgets.size()))
      return &widgets[static_cast<std::size_t>(number - 1)];
    out << "no widget " << ref << " on this screen\n";
    return nullptr;
  }
  for (auto& w : widgets)
    if (w.name == ref) return &w;
  out << "no widget named " << ref << " on this screen\n";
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
  float seconds = 0;
  if (!ParseSeconds(secondsText, seconds)) {
    out << "hold needs a widget and a number of seconds\n";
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
  w->object->GetComponent<engine::InputField>()->text = text;
  Pass(kTapSeconds);
  return true;
}

bool PlayConsole::Run(const std::string& line) {
  std::istringstream in(line);
  std::string command, first;
  in >> command;
  if (command.empty() || command[0] == '#') return true;
  in >> first;
  std::string rest;
  std::getline(in >> std::ws, rest);
  bool changed = false;
  if (command == "quit") {
    session.Quit();
    out << "the game quit (saved)\n";
    return false;
  } else if (command == "help") {
    out << kHelp;
    return true;
  } else if (command == "wait") {
    float seconds = 0;
    if (!rest.empty() || !ParseSeconds(first, seconds)) {
      out << "wait needs a number of seconds\n";
      return true;
    }
    Pass(seconds);
    changed = true;
  } else if (command == "back") {
    session.root().HandleBackKey();
    Pass(kTapSeconds);
    changed = true;
  } else if (command == "save") {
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
    changed = Tap(command);
  } else {
    out << "unknown command: " << line << " (help lists the commands)\n";
  }
  if (changed) Print();
  return true;
}
