#pragma once
#include <ostream>

#include "app/CommandLine.h"

// The auto-player's run: a new or kept player plays `battles` battles through the screens. Prints one line per
// battle (a progress bar too when standard error is a terminal) and a summary table, and writes the report when
// one is named. Returns the exit status: 0; 1 after printing the cause when the start-up failed or the player got
// stuck.
int RunAutoplay(const HostOptions& host, const AutoplayOptions& options, std::ostream& out);
