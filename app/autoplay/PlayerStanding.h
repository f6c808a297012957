#pragma once
#include "app/autoplay/BattleRecord.h"

// What the player holds and how strong it is now, as a report line tells it.
// Every resource the player keeps between battles; withFight, also a fight's own food and coins (left in the
// record after a battle until the next one starts).
Amounts BalancesNow(bool withFight = false);
PlayerLevels LevelsNow();
PlayerPower PowerNow();
