#include "battle/GameServices/BattleCoins.h"

#include "core/Data/Player.h"
#include "engine/device/PlayerPrefs.h"

namespace BattleCoins {

namespace {

int Stored() { return engine::PlayerPrefs::GetInt(CurrencyKey, static_cast<int>(ResourceID::Coin)); }

}  // namespace

void StartCollecting(ResourceID currency) {
  Player::CurrentUser().SetResource(ResourceID::CoinInGame, 0);
  if (Stored() == static_cast<int>(currency)) return;
  engine::PlayerPrefs::SetInt(CurrencyKey, static_cast<int>(currency));
  // At once: the autosave writes the battle's coins within a second, and the game may be closed before the store
  // would write itself.
  engine::PlayerPrefs::Save();
}

ResourceID Currency() {
  return Stored() == static_cast<int>(ResourceID::MonsterCoin) ? ResourceID::MonsterCoin : ResourceID::Coin;
}

}  // namespace BattleCoins
