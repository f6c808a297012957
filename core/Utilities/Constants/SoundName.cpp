/*
 * Draws a random index into a sound list; Range leaves out its upper bound, so size() is never
 * returned.
 */
#include "core/Utilities/Constants/SoundName.h"

#include "engine/core/Random.h"

std::string_view SoundName::UnitHitSound() {
  return UNIT_HIT_SOUND[engine::Random::Range(0, static_cast<int>(UNIT_HIT_SOUND.size()))];
}

std::string_view SoundName::BaseHitSound() {
  return BASE_HIT_SOUND[engine::Random::Range(0, static_cast<int>(BASE_HIT_SOUND.size()))];
}
