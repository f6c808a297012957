#pragma once
#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/io/Json.h"

// The projectile templates the game ships, one kind for each projectile id the unit and boss tables fire, read from
// the asset "ProjectileTemplates" that the design-table script writes with the tables: a plain shot, the summoning
// of enemy units around the shooter, or the stun of the whole player side, with the numbers each kind needs.
namespace ProjectileTemplates {

constexpr const char* AssetKey = "ProjectileTemplates";

using Build = std::function<void(engine::GameObject&)>;

// The builds by projectile id. Throws TableError naming the row and field of a row that names no kind the game
// builds, repeats an id or lacks a number its kind needs.
std::map<int, Build> Read(const engine::json::Json& root);
// The same read of the shipped asset; a missing asset fails with ContentError.
std::map<int, Build> Load();

}  // namespace ProjectileTemplates
