/*
 * Reads an age row from its table by field name, handing the enemy and player objects to one
 * shared reader. Both sides therefore need the same five fields, including the base level.
 */
#include "rules/GameData/AgeData.h"

DetailAge DetailAge::Read(const TableReader& r) {
  DetailAge d;
  d.firstUnit = r.Int("firstUnit");
  d.secondUnit = r.Int("secondUnit");
  d.thirdUnit = r.Int("thirdUnit");
  d.baseId = r.Int("baseId");
  d.baseLevel = r.Int("baseLevel");
  return d;
}

AgeData AgeData::Read(const TableReader& r) {
  AgeData d;
  d.ageId = r.Int("ageId");
  d.bgId = r.Int("bgId");
  d.iconId = r.Int("iconId");
  d.age = r.Int("age");
  d.ambienceId = r.String("ambienceId");
  d.enemyUnit = DetailAge::Read(r.Object("enemyUnit"));
  d.playerUnit = DetailAge::Read(r.Object("playerUnit"));
  d.compensateCoin = r.Long("compensateCoin");
  d.evolveData = r.Resource("evolveData");
  return d;
}
