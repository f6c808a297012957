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
#include "app/autoplay/Ledger.h"
#include "app/autoplay/Persona.h"
#include "app/autoplay/ProgressMark.h"
#include "app/play/ScreenWidgets.h"

class HostSession;

// How the auto-player plays: with battlesPerDay, after that many battles the player puts the phone away until the
// next day's session at the hour of the first (0: all in one sitting); the persona picks the errands' choices.
struct PlayStyle {
  int battlesPerDay = 0;
  Persona persona = Persona::Free;
};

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
  // Game seconds after a day's return within which the autosave's ticks run the day change: its refills count to
  // the day, not to the first errand of the morning.
  static constexpr float kDayChange = 6;
  // Taps of a tab that leave its page closed before the bot counts it locked.
  static constexpr int kTabTries = 3;
  // A fight still going after this many game seconds is one the bot cannot win: it gives up through the pause
  // popup, as a person would (a campaign battle lasts about two minutes).
  static constexpr float kGiveUpSeconds = 600;
  // A player that ends no battle in this many game seconds is stuck.
  static constexpr float kStuckSeconds = 1800;

  explicit AutoPlayer(HostSession& session, PlayStyle style = {});
  // Plays until `battles` battles have ended, handing each to onBattle as it ends (with the balances, levels and
  // power after it and the balances' moves since the last); false with the cause (and the screen it was stuck on)
  // when no battle ended for too long.
  bool Play(int battles, const BattleEnded& onBattle, std::string& failure);

 private:
  // A tap of an errand's button and the player's progress just before it.
  struct ErrandTap {
    engine::Handle<engine::GameObject> widget;
    ProgressMark before;
    std::string source;  // of its errand
    std::string popup;   // the popup it was tapped in; empty on a page
  };

  // One look at the screen and at most one tap; returns the game seconds to let pass before the next look.
  float Act();
  // Taps the persona's answer on the store's purchase sheet.
  float AnswerSheet(const ScreenWidget& answer);
  float ClosePopup(const std::vector<ScreenWidget>& widgets);
  float InFight(const std::vector<ScreenWidget>& widgets);
  float GiveUp(const std::vector<ScreenWidget>& widgets);
  float AtHome(const std::vector<ScreenWidget>& widgets);

  // Taps the next tab on the way to the errand's page: true when it tapped one; `reachable` false when a tab is
  // missing or did not open its page.
  bool OpenPages(const std::vector<ScreenWidget>& widgets, const HomeErrand& errand, bool& reachable);
  // The errand's button to tap next among these widgets, if any.
  const ScreenWidget* ErrandButton(const std::vector<ScreenWidget>& widgets) const;
  // A tap that changed nothing is not repeated this visit (in a popup: while it stays open); one that did counts its
  // errand's source done today.
  void Judge(std::optional<ErrandTap>& tap);
  void NewVisit();
  // Whether the errand being run is still wanted: a draw stops once it is no longer affordable.
  bool StillWanted() const;
  // Once the day's battles are over and no popup is open: away until the next day's session.
  bool EndOfDay();
  // The day of play, from 1: calendar days of the game's clock since the first session's.
  int Day() const;
  void Complete(BattleRecord& record);

  HostSession& session;
  const PlayStyle style;
  int battlesToday = 0;
  std::int64_t firstDay = 0;
  BattleWatch watch;
  Ledger ledger;
  std::string source = "start";  // what the player is doing, for the ledger
  int backPresses = 0;           // back keys in a row that left a popup open
  RecentPlay recent;
  // The visit home: the errand being run, the tabs tapped for it and the widgets whose taps changed nothing (with
  // the popup each was tapped in, whose closing forgets it).
  std::size_t errand = 0;
  std::map<const engine::GameObject*, int> tabTaps;
  std::map<const engine::GameObject*, std::string> fruitless;
  std::set<const engine::GameObject*> answered;  // popup buttons the persona tapped, until no popup is open
  std::optional<ErrandTap> pageTap;              // judged once no popup covers the page
  std::optional<ErrandTap> popupTap;             // judged at the next look
};
