#pragma once
#include <string>

#include "app/simulate/BalanceSummary.h"

// The summary as one self-contained HTML page: inline SVG bar charts of the win rate and the battle length by
// timeline and age and of the battles before each age is reached, and the tables below them. No scripts, no
// network.
std::string SummaryPage(const BalanceSummary& summary);
