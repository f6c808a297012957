/*
 * Stamps a new record with the game clock at construction.
 */
#include "core/Data/UserTracking.h"

#include "core/Time/TimeManager.h"

UserTracking::UserTracking() : CreatedTime(TimeManager::Now()) {}
