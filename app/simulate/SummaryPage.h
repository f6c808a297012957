#pragma once
#include <string>

#include "app/simulate/BalanceSummary.h"

// The summary as one self-contained HTML page: inline SVG charts of the progression over battles and over days,
// each currency's balance over days, sources and sinks per currency, the campaign's win rate and length by stage,
// the battles' lengths, the win rate by the player's own age against the enemy's, the battles before each age and
// the players reaching each timeline; the tables below them. No scripts, no network.
std::string SummaryPage(const BalanceSummary& summary);
