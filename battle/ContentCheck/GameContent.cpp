/*
 * Runs the keys from the tables and then the fixed keys through one ContentCheck, so a single
 * report covers both; with NDEBUG defined, CheckAtLoad has an empty body.
 */
#include "battle/ContentCheck/GameContent.h"

#include "battle/ContentCheck/GameContentKeys.h"
#include "engine/core/Debug.h"

ContentReport GameContent::Check(const ConfigDataManager& configs, ContentCatalogues catalogues) {
  ContentCheck check(std::move(catalogues));
  GameContentKeys::NameTableKeys(check, configs);
  GameContentKeys::NameFixedKeys(check);
  return check.Report();
}

void GameContent::CheckAtLoad([[maybe_unused]] const ConfigDataManager& configs) {
#ifndef NDEBUG
  ContentReport report = Check(configs, ContentCatalogues::OfEngine());
  if (!report.empty()) engine::Debug::LogError(report.ToString());
#endif
}
