#pragma once
#include <string>
#include <vector>

// One thing the auto-player does at home between two battles, as a person would: it opens a page through the tab
// buttons, then taps the named buttons there (and in the popups they open) while one of them is interactable and
// its taps change the player's progress. A page or popup joins the auto-player by a row naming its widgets.
struct HomeErrand {
  std::vector<std::string> pages;    // the tab pages to open, outermost first
  std::vector<std::string> buttons;  // the first interactable one in this order is tapped first
  // When set and false, the errand is passed over this visit; told whether the last battle was won.
  bool (*wanted)(bool lastBattleWon) = nullptr;
};

// The errands in the order they are run on each visit home; the last one starts the next battle.
const std::vector<HomeErrand>& HomeErrands();
