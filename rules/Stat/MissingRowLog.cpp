/*
 * Reports a missing design row once, remembering each reported kind and id in a shared set.
 */
#include "rules/Stat/MissingRowLog.h"

#include <set>
#include <string>
#include <utility>

#include "core/Utilities/Singleton/Singleton.h"
#include "engine/core/Debug.h"

namespace {
struct ReportedRows {
  std::set<std::pair<std::string, int>> rows;
};
}  // namespace

void LogMissingRowOnce(std::string_view kind, int id) {
  // The insert reports false for a pair already in the set, which ends the call without a log
  // line.
  if (!Singleton::Of<ReportedRows>().rows.emplace(std::string(kind), id).second) return;
  engine::Debug::LogError("StatHelper: the design tables have no " + std::string(kind) + " " + std::to_string(id) +
                          "; it adds no stats");
}
