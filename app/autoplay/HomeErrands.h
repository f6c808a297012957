#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/BattleRecord.h"
#include "app/autoplay/Persona.h"
#include "core/Utilities/Constants/SceneName.h"

// What the errands are told of the battles played so far.
struct RecentPlay {
  std::string lastKind;      // the last battle's kind ("campaign", "zombie", ...); empty before the first
  std::string lastDungeon;   // the kind of the last dungeon run
  std::string lastSideTrip;  // the kind of the last battle outside the campaign
  bool campaignWon = false;  // whether the last campaign battle was won
  Persona persona = Persona::Free;
  std::set<std::string> doneToday;  // the sources of the errands whose taps moved the player's progress today

  void Note(const BattleRecord& battle);
};

// One thing the auto-player does at home between two battles, as a person would: it opens a page through the tab
// buttons, then taps the named buttons there (and in the popups they open) while one of them is interactable and
// its taps change the player's progress. A page or popup joins the auto-player by a row naming its widgets.
struct HomeErrand {
  // What the report puts the balances it moves down to ("battle", "wheel", "draws", ...): its taps and all that
  // follows them until the next errand's tap.
  std::string source;
  std::vector<std::string> pages;  // the tab pages to open, outermost first
  // The first interactable one in this order is tapped first; "Card/EnterButton" names an EnterButton inside the
  // object named Card (several cards of a page hold buttons of one name).
  std::vector<std::string> buttons;
  // When set and false, the errand is passed over this visit.
  bool (*wanted)(const RecentPlay& recent) = nullptr;
  std::string_view screen = SceneName::HomeScene;  // the screen whose pages and buttons these are
  // When set and false, the errand is not begun: its button offers nothing now (a person sees no red dot on it).
  // Unlike `wanted` it is not asked again in the popups its taps open, so a spin that uses the offer up is still
  // stopped and its prize collected.
  bool (*offered)(const RecentPlay& recent) = nullptr;
};

// The buttons of popups a persona says yes to (an ad's reward, an offer it buys), tapped once before the popup is
// closed.
const std::vector<std::string>& PopupAnswers(Persona persona);

// The button of the store's purchase sheet a persona answers with: a spender buys, the others cancel.
std::string_view SheetAnswer(Persona persona);

// The errands in the order they are run on each visit to a home screen; the battle page's BattleButton starts the
// next campaign battle.
const std::vector<HomeErrand>& HomeErrands();
