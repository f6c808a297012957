#pragma once

// The fighting figures the game ships, built in code under the content keys the fight asks for: a figure for
// every unit visual id of the unit table (melee, ranged when the unit shoots, the bosses of the boss table), every
// projectile id (of the kind the projectile templates name, a plain shot where they name none), the hit, death and
// status effects, the drop icons and the skill animations. Each is registered only where no template holds its key
// yet. Needs the design tables loaded; fails as the projectile templates' read does.
struct ShippedFightFigures {
  static void RegisterMissing();
};
