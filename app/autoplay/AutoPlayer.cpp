#include "app/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>

#include "app/HostSession.h"
#include "app/play/PlayConsole.h"
#include "app/play/ScreenTaps.h"
#include "battle/GameServices/GameServices.h"
#include "battle/Skill/BaseSkillUI/SkillButton.h"
#include "core/Scenes/RootScene.h"
#include "home/UI/TabController/UITabBtn.h"
#include "modes/HeroUI/HeroUI.h"

namespace {

template <class T>
T* On(const ScreenWidget& w) {
  return w.object ? w.object->GetComponent<T>() : nullptr;
}

const ScreenWidget* Ready(const std::vector<ScreenWidget>& widgets,
                          const std::function<bool(const ScreenWidget&)>& is) {
  for (const ScreenWidget& w : widgets)
    if (w.interactable && is(w)) return &w;
  return nullptr;
}

// A skill paid for by watching an ad shows its ad mark; the bot fires only the free ones.
bool FreeSkill(const ScreenWidget& w) {
  auto* skill = On<SkillButton>(w);
  return skill && !(skill->goAd && skill->goAd->activeInHierarchy());
}

// "Card/EnterButton": the widget's name after the slash, and an object of the name before it above the widget.
bool Named(const ScreenWidget& w, std::string_view name) {
  const auto slash = name.find('/');
  if (slash == std::string_view::npos) return w.name == name;
  if (w.name != name.substr(slash + 1)) return false;
  for (engine::Transform* up = w.object->transform()->parent(); up; up = up->parent())
    if (up->gameObject()->name == name.substr(0, slash)) return true;
  return false;
}

}  // namespace

AutoPlayer::AutoPlayer(HostSession& session) : session(session) {}

float AutoPlayer::ClosePopup(const std::vector<ScreenWidget>& widgets) {
  engine::Controller* popup = session.root().TopPopup();
  // A person closes what opens with its close button, else the back key; a popup that stays after a few back
  // keys gets its first button.
  if (popup->closeButton && ++backPresses <= 3)
    for (const ScreenWidget& w : widgets)
      if (w.object == popup->closeButton->gameObject() && TapWidget(w)) return kMenuLook;
  if (backPresses <= 3) {
    session.root().HandleBackKey();
    return kMenuLook;
  }
  backPresses = 0;
  if (const ScreenWidget* any = Ready(widgets, [](const ScreenWidget&) { return true; })) TapWidget(*any);
  return kMenuLook;
}

float AutoPlayer::InFight(const std::vector<ScreenWidget>& widgets) {
  if (const ScreenWidget* skill = Ready(widgets, FreeSkill)) {
    TapWidget(*skill);
    return kFightLook;
  }
  // The strongest unit it can afford: the buttons run from the cheapest to the dearest.
  const ScreenWidget* spawn = nullptr;
  for (const ScreenWidget& w : widgets)
    if (w.interactable && On<HeroUI>(w)) spawn = &w;
  if (spawn) TapWidget(*spawn);
  return kFightLook;
}

float AutoPlayer::GiveUp(const std::vector<ScreenWidget>& widgets) {
  const char* next = session.root().TopPopup() ? "EndBattleButton" : "PauseButton";
  if (const ScreenWidget* w = Ready(widgets, [&](const ScreenWidget& w) { return w.name == next; }))
    TapWidget(*w);
  else if (session.root().TopPopup())
    return ClosePopup(widgets);
  return kFightLook;
}

bool AutoPlayer::OpenPages(const std::vector<ScreenWidget>& widgets, const HomeErrand& e, bool& reachable) {
  for (const std::string& page : e.pages) {
    auto tab = std::find_if(widgets.begin(), widgets.end(), [&](const ScreenWidget& w) {
      auto* button = On<UITabBtn>(w);
      return button && button->viewName == page;
    });
    if (tab != widgets.end() && tab->on) continue;
    // A tab that is not there, or stays closed after a few taps (locked), keeps the errand from its page.
    if (tab == widgets.end() || ++tabTaps[tab->object.Get()] > kTabTries || !TapWidget(*tab)) {
      reachable = false;
      return false;
    }
    return true;
  }
  return false;
}

const ScreenWidget* AutoPlayer::ErrandButton(const std::vector<ScreenWidget>& widgets) const {
  if (errand >= HomeErrands().size()) return nullptr;
  for (const std::string& name : HomeErrands()[errand].buttons)
    for (const ScreenWidget& w : widgets)
      if (w.interactable && Named(w, name) && !fruitless.count(w.object.Get())) return &w;
  return nullptr;
}

void AutoPlayer::Judge(std::optional<ErrandTap>& tap) {
  if (tap && tap->widget && tap->before == ProgressMark::Now()) fruitless.insert(tap->widget.Get());
  tap.reset();
}

void AutoPlayer::NewVisit() {
  errand = 0;
  tabTaps.clear();
  fruitless.clear();
  pageTap.reset();
  popupTap.reset();
}

float AutoPlayer::AtHome(const std::vector<ScreenWidget>& widgets) {
  Judge(popupTap);
  if (session.root().TopPopup()) {
    // A popup an errand's tap opened may hold the errand's next button (a claim, an entry).
    if (const ScreenWidget* w = ErrandButton(widgets)) {
      popupTap = ErrandTap{w->object, ProgressMark::Now()};
      TapWidget(*w);
      return kMenuLook;
    }
    return ClosePopup(widgets);
  }
  backPresses = 0;
  Judge(pageTap);
  const std::string screen = session.root().CurrentScreenName();
  const auto& errands = HomeErrands();
  if (std::none_of(errands.begin(), errands.end(), [&](const HomeErrand& e) { return e.screen == screen; }))
    return kMenuLook;  // on its way elsewhere
  for (; errand < errands.size(); ++errand, tabTaps.clear()) {
    const HomeErrand& e = errands[errand];
    if (e.screen != screen || (e.wanted && !e.wanted(recent))) continue;
    bool reachable = true;
    if (OpenPages(widgets, e, reachable)) return kMenuLook;
    if (!reachable) continue;
    if (const ScreenWidget* w = ErrandButton(widgets)) {
      pageTap = ErrandTap{w->object, ProgressMark::Now()};
      TapWidget(*w);
      return kMenuLook;
    }
  }
  NewVisit();  // nothing started a battle: look at everything again
  return kMenuLook;
}

float AutoPlayer::Act() {
  auto widgets = ReachableWidgets(session.root());
  if (!watch.InBattle()) return AtHome(widgets);
  NewVisit();
  if (watch.Elapsed() > kGiveUpSeconds) return GiveUp(widgets);
  if (session.root().TopPopup()) return ClosePopup(widgets);
  backPresses = 0;
  return InFight(widgets);
}

bool AutoPlayer::Play(int battles, const BattleEnded& onBattle, std::string& failure) {
  int ended = 0;
  double lastEnd = session.engine().time().unscaledTime;
  while (ended < battles) {
    const float wait = Act();
    const int frames = static_cast<int>(std::ceil(wait / engine::Engine::kDefaultDelta - 1e-3f));
    for (int i = 0; i < frames && ended < battles; ++i) {
      session.Step();
      if (auto record = watch.Observe()) {
        ++ended;
        lastEnd = session.engine().time().unscaledTime;
        recent.Note(*record);
        onBattle(*record);
      }
    }
    if (session.engine().time().unscaledTime - lastEnd > kStuckSeconds) {
      std::ostringstream screen;
      PlayConsole(session, screen).Print();
      failure = "no battle ended in " + std::to_string(static_cast<int>(kStuckSeconds)) +
                " game seconds, on this screen:\n" + screen.str();
      return false;
    }
  }
  return true;
}
