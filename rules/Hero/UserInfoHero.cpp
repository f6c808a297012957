/*
 * Tells whether a hero is owned, whatever its status, by its entry in heroData.
 */
#include "core/Data/UserInfo.h"

bool UserInfo::AcquiredHero(int heroId) const { return heroData.Contains(heroId); }
