#pragma once
#include "core/Data/GameEnums.h"

// The red-dot channel of each equipment type's tab; BadgeType::None for a value outside the five types.
inline BadgeType EqmTypeBadge(EqmType type) {
  switch (type) {
    case EqmType::Weapon:
      return BadgeType::Weapon;
    case EqmType::Armor:
      return BadgeType::Armor;
    case EqmType::Helmet:
      return BadgeType::Helmet;
    case EqmType::Necklace:
      return BadgeType::Necklace;
    case EqmType::Ring:
      return BadgeType::Ring;
  }
  return BadgeType::None;
}
