#pragma once
#include <string_view>

// Logs, once per kind and id for the run of the game, a design row that the player's data names but the tables lack.
// Stats are built often (every spawn, every cache rebuild); one line per missing row is enough.
void LogMissingRowOnce(std::string_view kind, int id);
