#pragma once
#include <ostream>

#include "app/CommandLine.h"

class CommandReader;

// The game as text: starts it, prints the home screen once the start-up has settled and runs the commands `reader`
// gives until "quit" or the end of the input; either way the game closes with its quit save. The game's log goes to
// the data folder's log file unless `play` asks for the error output. Returns the exit status: 0; 1 after printing
// the cause when the start-up failed or the input ended early; 3 when the quit save failed.
int RunPlay(const HostOptions& options, const PlayOptions& play, CommandReader& reader, std::ostream& out);
