#pragma once
#include "core/Data/ResourceID.h"

// What the coins collected in CoinInGame are worth: Coin after a campaign battle, MonsterCoin after a monster-event
// battle. Kept in the device's settings store and written at once, so coins that a quit left unconverted (on the end
// popup, or in the battle) are credited at the next start to the currency they were earned in, whichever battle
// page sets up first. The save record keeps its form.
namespace BattleCoins {

constexpr const char* CurrencyKey = "coin_in_game_currency";

// A battle's set-up: CoinInGame emptied, now collecting for `currency`.
void StartCollecting(ResourceID currency);
// The currency of the coins in CoinInGame: MonsterCoin when an event battle collected them, else Coin.
ResourceID Currency();

}  // namespace BattleCoins
