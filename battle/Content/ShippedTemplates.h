#pragma once
// The object templates the game ships, built in code under the content keys the design tables name. Each is
// registered only where no template holds its key yet, so one registered earlier (a test's, a mod's) stays.
struct ShippedTemplates {
  static constexpr float PlayerBaseX = -8;
  static constexpr float EnemyBaseX = 8;

  // Needs the design tables loaded: a base figure for every base id of the campaign ages, the event ages and the
  // dungeon stages, then the fighting figures (ShippedFightFigures), the hero figures (ShippedHeroFigures), the
  // health bar and the toasts.
  static void RegisterMissing();
};
