#pragma once
#include <ostream>

#include "app/HostOptions.h"

class CommandReader;

// The game as text: starts it, prints the home screen and runs the commands `reader` gives until "quit" or the end
// of the input; either way the game closes with its quit save. Returns the exit status: 0, or 1 after printing the
// cause when the start-up failed.
int RunPlay(const HostOptions& options, CommandReader& reader, std::ostream& out);
