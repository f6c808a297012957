#include "rules/Stat/MissingRowLog.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/Debug.h"

void LogMissingRowOnce(std::string_view kind, int id) {
  static std::set<std::pair<std::string, int>, std::less<>> reported;
  if (!reported.emplace(std::string(kind), id).second) return;
  engine::Debug::LogError("StatHelper: the design tables have no " + std::string(kind) + " " + std::to_string(id) +
                          "; it adds no stats");
}
