#include "app/autoplay/AutoPlayer.h"

#include <cmath>
#include <sstream>

#include "app/HostSession.h"
#include "app/play/PlayConsole.h"
#include "app/play/ScreenTaps.h"
#include "battle/GameServices/GameServices.h"
#include "battle/Skill/BaseSkillUI/SkillButton.h"
#include "core/Scenes/RootScene.h"
#include "home/Scenes/HomeScene/HomeScene.h"
#include "home/UI/TabController/UITabBtn.h"
#include "modes/HeroUI/HeroUI.h"

namespace {

constexpr const char* kClaimQuest = "ButtonQuest";
constexpr const char* kStartBattle = "BattleButton";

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

}  // namespace

AutoPlayer::AutoPlayer(HostSession& session) : session(session) {}

float AutoPlayer::OnPopup(const std::vector<ScreenWidget>& widgets) {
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

bool AutoPlayer::OpenPage(const std::vector<ScreenWidget>& widgets, const char* viewName) {
  for (const ScreenWidget& w : widgets)
    if (auto* tab = On<UITabBtn>(w); tab && tab->viewName == viewName && !w.on) return TapWidget(w);
  return false;
}

float AutoPlayer::AtHome(const std::vector<ScreenWidget>& widgets) {
  if (!dynamic_cast<HomeScene*>(session.root().CurrentScreen())) return kMenuLook;  // on its way elsewhere
  if (OpenPage(widgets, "BattleTab")) return kMenuLook;
  // The battle page's own buttons, as a person reads them: a finished daily quest's claim turns interactable.
  for (const char* name : {kClaimQuest, kStartBattle})
    for (const ScreenWidget& w : widgets)
      if (w.name == name && TapWidget(w)) return kMenuLook;
  return kMenuLook;
}

float AutoPlayer::Act() {
  auto widgets = ReachableWidgets(session.root());
  if (session.root().TopPopup()) return OnPopup(widgets);
  backPresses = 0;
  if (watch.InBattle()) return InFight(widgets);
  return AtHome(widgets);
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
