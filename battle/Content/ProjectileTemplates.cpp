/*
 * Turns rows of the projectile template table into builder functions keyed by projectile id. Read
 * walks "items" and hands each row to ReadRow, which checks the numbers that kind needs straight
 * away and captures them by value in a lambda. The component itself is added only when that lambda
 * later runs on an object, so bad data fails at load time, not in the middle of a fight. Load
 * wraps Read around the asset.
 */
#include "battle/Content/ProjectileTemplates.h"

#include <string>

#include "battle/CharacterLogic/RangeCharacter/Projectile/NormalProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/SpawnUnitProjectile.h"
#include "battle/CharacterLogic/RangeCharacter/Projectile/StunProjectile.h"
#include "engine/content/ContentLoader.h"
#include "rules/GameData/TableReader.h"

namespace ProjectileTemplates {

namespace {

Build ReadRow(const TableReader& row) {
  const std::string kind = row.String("kind");
  if (kind == "NormalProjectile") return [](engine::GameObject& root) { root.AddComponent<NormalProjectile>(); };
  if (kind == "StunProjectile") {
    const float seconds = row.Float("stunDuration");
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(seconds > 0)) row.Fail("stunDuration", "a stun lasts more than 0 seconds");
    return [seconds](engine::GameObject& root) { root.AddComponent<StunProjectile>()->stunDuration = seconds; };
  }
  if (kind == "SpawnUnitProjectile") {
    const int unitId = row.Int("unitSpawnId");
    const int count = row.Int("unitSpawnNumber");
    if (unitId <= 0) row.Fail("unitSpawnId", "a summon names the unit it calls");
    if (count < 1) row.Fail("unitSpawnNumber", "a summon calls at least one unit");
    return [unitId, count](engine::GameObject& root) {
      auto* summon = root.AddComponent<SpawnUnitProjectile>();
      summon->unitSpawnId = unitId;
      summon->unitSpawnNumber = count;
    };
  }
  // Fail has to throw here, as there is no builder left to return.
  row.Fail("kind", "no projectile kind \"" + kind + "\" (NormalProjectile, StunProjectile, SpawnUnitProjectile)");
}

}  // namespace

std::map<int, Build> Read(const engine::json::Json& root) {
  std::map<int, Build> builds;
  TableReader table(root, AssetKey);
  table.Rows("items", [&](const TableReader& row) {
    const int id = row.Int("projectileId");
    if (id <= 0) row.Fail("projectileId", "an id is above 0");
    // ReadRow runs before the insertion, so a row with both a bad field and a repeated id is
    // reported for the field.
    if (!builds.emplace(id, ReadRow(row)).second) row.Fail("projectileId", "repeats " + std::to_string(id));
    return id;
  });
  return builds;
}

std::map<int, Build> Load() {
  auto& content = engine::ContentLoader::Current();
  std::map<int, Build> builds = Read(content.LoadData(AssetKey)->data);
  // The builders hold only copied numbers, so the asset can be released before they run.
  content.Release(AssetKey);
  return builds;
}

}  // namespace ProjectileTemplates
