#pragma once
#include <string>

#include "rules/GameData/SkillDataConfig.h"
#include "rules/GameData/TableReader.h"

class ConfigDataManager;
class UnitStatConfig;

// Building blocks of the checks.
namespace TableCheck {
// Throws TableError(asset, row, field, problem) unless ok.
void Require(bool ok, const std::string& asset, const std::string& row, const std::string& field,
             const std::string& problem);
// "name[index]", the row or field name of an array element.
std::string At(const std::string& name, std::size_t index);
// The unit id must have a row in the unit table.
void RequireUnit(const UnitStatConfig& units, int unitId, const std::string& asset, const std::string& row,
                 const std::string& field);
}  // namespace TableCheck

// Checks the loaded design tables against what the rules rely on: rows the rules index by position or id, ids one
// table names in another, and the lengths of level tables. The first violation throws a TableError naming the
// asset, the row and the field.
class ConfigValidator {
 public:
  static void Validate(const ConfigDataManager& configs);
  // One skill's level table: 20 rows, the row at position p with skillLevel p + 1.
  static void ValidateSkillRows(const std::string& asset, const ISkillDataConfig& table);

 private:
  static void ValidateCampaign(const ConfigDataManager& configs);
  static void ValidateMonsterEvent(const ConfigDataManager& configs);
  static void ValidateDungeons(const ConfigDataManager& configs);
  static void ValidateHeroes(const ConfigDataManager& configs);
  static void ValidateEquipment(const ConfigDataManager& configs);
  static void ValidateRunes(const ConfigDataManager& configs);
  static void ValidateShop(const ConfigDataManager& configs);
  static void ValidateQuests(const ConfigDataManager& configs);
  static void ValidateMeta(const ConfigDataManager& configs);
  static void ValidateValues(const ConfigDataManager& configs);
};
