#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/BattleRecord.h"
#include "app/autoplay/BattleWatch.h"
#include "app/play/ScreenWidgets.h"

class HostSession;

// A bot that plays as a person would, only through the taps a person makes on the widgets the screens show: it
// closes the popups that open, claims a finished daily quest, starts the next battle from the battle page, spawns
// what it can afford and fires its skills when they are ready. It looks at the screen at fixed steps of game time,
// so one game and one seed always give the same taps.
class AutoPlayer {
 public:
  using BattleEnded = std::function<void(BattleRecord)>;
  // Game seconds between two looks at the screen, in a fight and elsewhere.
  static constexpr float kFightLook = 0.25f;
  static constexpr float kMenuLook = 0.5f;
  // A player that ends no battle in this many game seconds is stuck.
  static constexpr float kStuckSeconds = 1800;

  explicit AutoPlayer(HostSession& session);
  // Plays until `battles` battles have ended, handing each to onBattle as it ends; false with the cause (and the
  // screen it was stuck on) when no battle ended for too long.
  bool Play(int battles, const BattleEnded& onBattle, std::string& failure);

 private:
  // One look at the screen and at most one tap; returns the game seconds to let pass before the next look.
  float Act();
  float OnPopup(const std::vector<ScreenWidget>& widgets);
  float InFight(const std::vector<ScreenWidget>& widgets);
  float AtHome(const std::vector<ScreenWidget>& widgets);

  // Opens the home screen's page of that name; false when it is open already.
  bool OpenPage(const std::vector<ScreenWidget>& widgets, const char* viewName);

  HostSession& session;
  BattleWatch watch;
  int backPresses = 0;  // back keys in a row that left a popup open
};
