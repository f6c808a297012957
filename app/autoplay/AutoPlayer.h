#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/BattleRecord.h"
#include "app/autoplay/BattleWatch.h"
#include "app/autoplay/HomeErrands.h"
#include "app/autoplay/ProgressMark.h"
#include "app/play/ScreenWidgets.h"

class HostSession;

// A bot that plays as a person would, only through the taps a person makes on the widgets the screens show: at
// home it runs its errands (evolves or travels, unlocks units, upgrades, claims a finished daily quest, starts the
// next battle from the battle page), in a fight it spawns what it can afford and fires its skills when they are
// ready, and it closes the popups nothing asks it to tap. It looks at the screen at fixed steps of game time, so
// one game and one seed always give the same taps.
class AutoPlayer {
 public:
  using BattleEnded = std::function<void(BattleRecord)>;
  // Game seconds between two looks at the screen, in a fight and elsewhere.
  static constexpr float kFightLook = 0.25f;
  static constexpr float kMenuLook = 0.5f;
  // Taps of a tab that leave its page closed before the bot counts it locked.
  static constexpr int kTabTries = 3;
  // A fight still going after this many game seconds is one the bot cannot win: it gives up through the pause
  // popup, as a person would (a campaign battle lasts about two minutes).
  static constexpr float kGiveUpSeconds = 600;
  // A player that ends no battle in this many game seconds is stuck.
  static constexpr float kStuckSeconds = 1800;

  explicit AutoPlayer(HostSession& session);
  // Plays until `battles` battles have ended, handing each to onBattle as it ends; false with the cause (and the
  // screen it was stuck on) when no battle ended for too long.
  bool Play(int battles, const BattleEnded& onBattle, std::string& failure);

 private:
  // A tap of an errand's button and the player's progress just before it.
  struct ErrandTap {
    engine::Handle<engine::GameObject> widget;
    ProgressMark before;
  };

  // One look at the screen and at most one tap; returns the game seconds to let pass before the next look.
  float Act();
  float ClosePopup(const std::vector<ScreenWidget>& widgets);
  float InFight(const std::vector<ScreenWidget>& widgets);
  float GiveUp(const std::vector<ScreenWidget>& widgets);
  float AtHome(const std::vector<ScreenWidget>& widgets);

  // Taps the next tab on the way to the errand's page: true when it tapped one; `reachable` false when a tab is
  // missing or did not open its page.
  bool OpenPages(const std::vector<ScreenWidget>& widgets, const HomeErrand& errand, bool& reachable);
  // The errand's button to tap next among these widgets, if any.
  const ScreenWidget* ErrandButton(const std::vector<ScreenWidget>& widgets) const;
  // A tap that changed nothing is not repeated this visit.
  void Judge(std::optional<ErrandTap>& tap);
  void NewVisit();

  HostSession& session;
  BattleWatch watch;
  int backPresses = 0;  // back keys in a row that left a popup open
  RecentPlay recent;
  // The visit home: the errand being run, the tabs tapped for it and the widgets whose taps changed nothing.
  std::size_t errand = 0;
  std::map<const engine::GameObject*, int> tabTaps;
  std::set<const engine::GameObject*> fruitless;
  std::optional<ErrandTap> pageTap;   // judged once no popup covers the page
  std::optional<ErrandTap> popupTap;  // judged at the next look
};
