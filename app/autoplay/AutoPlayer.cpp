#include "app/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>

#include "app/HostSession.h"
#include "app/autoplay/PlayerStanding.h"
#include "app/play/PlayConsole.h"
#include "app/play/ScreenTaps.h"
#include "battle/GameServices/GameServices.h"
#include "battle/Skill/BaseSkillUI/SkillButton.h"
#include "core/Time/TimeManager.h"
#include "core/Utilities/Constants/TimeConstant.h"
#include "engine/device/DeviceClock.h"
#include "modes/HeroUI/HeroUI.h"
#include "startup/RootScene.h"
#include "widgets/UI/TabController/UITabBtn.h"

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

// A skill paid for by watching an ad shows its ad mark; only a player who watches ads fires those.
bool SkillToFire(const ScreenWidget& w, Persona persona) {
  auto* skill = On<SkillButton>(w);
  return skill && (persona != Persona::Free || !(skill->goAd && skill->goAd->activeInHierarchy()));
}

// A name; a prefix with "*" after it ("TalentNode*" for TalentNode1, TalentNode2, ...); a part with "*" on both
// sides ("*FlashSale*").
bool Matches(std::string_view actual, std::string_view pattern) {
  if (pattern.size() < 2 || pattern.back() != '*') return actual == pattern;
  if (pattern.front() == '*') return actual.find(pattern.substr(1, pattern.size() - 2)) != std::string_view::npos;
  return actual.substr(0, pattern.size() - 1) == pattern.substr(0, pattern.size() - 1);
}

// "Card/EnterButton": the widget's name after the slash, and an object of the name before it above the widget;
// "Cell+Mark": a widget named Cell showing a child named Mark (a cell's level-up mark).
bool Named(const ScreenWidget& w, std::string_view name) {
  if (const auto plus = name.find('+'); plus != std::string_view::npos) {
    const std::string_view mark = name.substr(plus + 1);
    engine::Transform* t = w.object->transform();
    bool shown = false;
    for (int i = 0; i < t->childCount() && !shown; ++i)
      shown = t->GetChild(i)->gameObject()->name == mark && t->GetChild(i)->gameObject()->activeInHierarchy();
    return shown && Named(w, name.substr(0, plus));
  }
  const auto slash = name.find('/');
  if (slash == std::string_view::npos) return Matches(w.name, name);
  if (!Matches(w.name, name.substr(slash + 1))) return false;
  for (engine::Transform* up = w.object->transform()->parent(); up; up = up->parent())
    if (Matches(up->gameObject()->name, name.substr(0, slash))) return true;
  return false;
}

}  // namespace

AutoPlayer::AutoPlayer(HostSession& session, PlayStyle style)
    : session(session), style(style), firstDay(TimeConstant::TotalDay(TimeManager::Now())) {
  recent.persona = style.persona;
  ledger.Start();
}

int AutoPlayer::Day() const { return static_cast<int>(TimeConstant::TotalDay(TimeManager::Now()) - firstDay) + 1; }

bool AutoPlayer::EndOfDay() {
  if (style.battlesPerDay <= 0 || battlesToday < style.battlesPerDay) return false;
  ledger.Settle(source);
  // The next session starts at the first one's hour of the day after.
  using namespace std::chrono;
  const auto now = engine::DeviceClock::Current().UtcNow();
  const auto hour = duration_cast<seconds>(FixedClockStart() - floor<days>(FixedClockStart()));
  const auto next = floor<days>(now - hour) + days(1) + hour;
  session.Away(duration_cast<seconds>(next - now));
  battlesToday = 0;
  recent.doneToday.clear();
  source = "daily";  // the new day's refills (keys, the wheel's spin)
  NewVisit();
  return true;
}

void AutoPlayer::Complete(BattleRecord& record) {
  ledger.Settle(source);
  record.day = Day();
  record.balances = BalancesNow();
  record.levels = LevelsNow();
  record.power = PowerNow();
  ledger.Take(record.earned, record.spent);
}

float AutoPlayer::ClosePopup(const std::vector<ScreenWidget>& widgets) {
  engine::Controller* popup = session.root().TopPopup();
  // What the persona says yes to (an ad's reward, an offer) is tapped once before the popup is closed; what it
  // brings counts to the source that offered it.
  for (const std::string& name : PopupAnswers(style.persona))
    for (const ScreenWidget& w : widgets)
      if (w.interactable && Named(w, name) && answered.insert(w.object.Get()).second && TapWidget(w)) return kMenuLook;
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
  if (const ScreenWidget* skill =
          Ready(widgets, [&](const ScreenWidget& w) { return SkillToFire(w, style.persona); })) {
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
  if (tap && tap->widget && tap->before == ProgressMark::Now())
    fruitless.emplace(tap->widget.Get(), tap->popup);
  else if (tap)
    recent.doneToday.insert(tap->source);
  tap.reset();
}

bool AutoPlayer::StillWanted() const {
  if (errand >= HomeErrands().size()) return false;
  const HomeErrand& e = HomeErrands()[errand];
  return !e.wanted || e.wanted(recent);
}

void AutoPlayer::NewVisit() {
  errand = 0;
  tabTaps.clear();
  fruitless.clear();
  pageTap.reset();
  popupTap.reset();
}

float AutoPlayer::AtHome(const std::vector<ScreenWidget>& widgets) {
  ledger.Settle(source);
  Judge(popupTap);
  // A popup's marks go when it closes: opened again (for another slot) its rows may show other items.
  std::erase_if(fruitless,
                [&](const auto& mark) { return !mark.second.empty() && !session.root().IsPopupOpen(mark.second); });
  if (session.root().TopPopup()) {
    // A popup an errand's tap opened may hold the errand's next button (a claim, an entry), while it is wanted.
    if (const ScreenWidget* w = StillWanted() ? ErrandButton(widgets) : nullptr) {
      source = HomeErrands()[errand].source;
      popupTap = ErrandTap{w->object, ProgressMark::Now(), source, session.root().OpenPopups().back().name};
      backPresses = 0;  // the back keys before it closed the popups this errand looked into
      TapWidget(*w);
      return kMenuLook;
    }
    return ClosePopup(widgets);
  }
  backPresses = 0;
  answered.clear();
  Judge(pageTap);
  if (EndOfDay()) return kDayChange;
  const std::string screen = session.root().CurrentScreenName();
  const auto& errands = HomeErrands();
  if (std::none_of(errands.begin(), errands.end(), [&](const HomeErrand& e) { return e.screen == screen; }))
    return kMenuLook;  // on its way elsewhere
  for (; errand < errands.size(); ++errand, tabTaps.clear()) {
    const HomeErrand& e = errands[errand];
    if (e.screen != screen || (e.wanted && !e.wanted(recent)) || (e.offered && !e.offered(recent))) continue;
    bool reachable = true;
    if (OpenPages(widgets, e, reachable)) return kMenuLook;
    if (!reachable) continue;
    if (const ScreenWidget* w = ErrandButton(widgets)) {
      source = e.source;
      pageTap = ErrandTap{w->object, ProgressMark::Now(), source, ""};
      TapWidget(*w);
      return kMenuLook;
    }
  }
  NewVisit();  // nothing started a battle: look at everything again
  return kMenuLook;
}

float AutoPlayer::AnswerSheet(const ScreenWidget& answer) {
  // What a purchase at home brings counts to the packs, whatever opened it (the store page, an offer); one in a
  // fight stays with the fight's own flows.
  if (!watch.InBattle() && answer.name == "BuyButton") {
    // A sheet the store page's tap opened is the day's pack, whatever the purchase changes.
    if (pageTap && pageTap->source == "packs") recent.doneToday.insert("packs");
    ledger.Settle(source);
    source = "packs";
  }
  TapWidget(answer);
  return kMenuLook;
}

float AutoPlayer::Act() {
  auto widgets = ReachableWidgets(session.root());
  // The store's purchase sheet covers the game until it is answered.
  for (const ScreenWidget& w : widgets)
    if (w.interactable && Named(w, SheetAnswer(style.persona))) return AnswerSheet(w);
  if (!watch.InBattle()) return AtHome(widgets);
  NewVisit();
  if (watch.Elapsed() > kGiveUpSeconds) return GiveUp(widgets);
  if (session.root().TopPopup()) return ClosePopup(widgets);
  backPresses = 0;
  answered.clear();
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
        ++battlesToday;
        Complete(*record);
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
